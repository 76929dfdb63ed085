// qrvplay: the player program's process entry.
#include <QApplication>
#include <QMetaObject>
#include <cstdio>

#include "platform/audio/AudioOutput.h"
#include "platform/forms/MessageBox.h"
#include "platform/mediaplayer/PlayerVersion.h"
#include "player/PlayerContext.h"
#include "player/startup/Kidou.h"

namespace {

// Tells the user once, on the user-interface thread, that sound plays silently.
void NoSoundDeviceNoticeInstall(QApplication& app) {
  qrv::audio::AudioOutput::SetNoDeviceNotice([&app](const QString& message) {
    QMetaObject::invokeMethod(
        &app, [message] { qrv::forms::MsgBox(message); }, Qt::QueuedConnection);
  });
}

// True when a window system is reachable (or a Qt platform was chosen explicitly).
bool DisplayAvailable() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fputs(
        "qrvplay: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a "
        "desktop session.\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qrvplay"));
  NoSoundDeviceNoticeInstall(app);
  // The media player control answers its registry version before start-up reads it.
  qrv::mediaplayer::PlayerVersionRegister();
  qrv::player::PlayerContext context;
  QStringList args = QApplication::arguments();
  args.removeFirst();
  if (!qrv::player::Kidou::Main(context, args)) return 0;
  return QApplication::exec();
}
