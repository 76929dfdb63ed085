// qrvplay: the player program's process entry.
#include <QApplication>

#include "platform/mediaplayer/PlayerVersion.h"
#include "player/PlayerContext.h"
#include "player/startup/Kidou.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qrvplay"));
  // The media player control answers its registry version before start-up reads it.
  qrv::mediaplayer::PlayerVersionRegister();
  qrv::player::PlayerContext context;
  QStringList args = QApplication::arguments();
  args.removeFirst();
  if (!qrv::player::Kidou::Main(context, args)) return 0;
  return QApplication::exec();
}
