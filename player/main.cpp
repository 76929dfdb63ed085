// qrvplay: the player program's process entry.
#include <QApplication>
#include <QMetaObject>

#include "platform/audio/AudioOutput.h"
#include "platform/forms/DesktopSession.h"
#include "platform/forms/DisplayCheck.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/QtTranslations.h"
#include "platform/mediaplayer/PlayerVersion.h"
#include "platform/system/QuitSignals.h"
#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/mainwindow/QRVMain.h"
#include "player/startup/StrtMO.h"

namespace {

// The session choices of the options window, read before the windows start.
qrv::forms::SessionChoice SessionChoiceRead() {
  using qrv::player::StrtMO;
  namespace ini = qrv::player::ini;
  const int rounding = StrtMO::KeyIntRead(ini::Desktop_Scale);
  return {StrtMO::KeyIntRead(ini::Desktop_Wayland) == 1,
          rounding >= 0 && rounding <= 2 ? static_cast<qrv::forms::ScaleRounding>(rounding)
                                         : qrv::forms::ScaleRounding::Nearest,
          StrtMO::KeyIntRead(ini::Desktop_Double) == 1};
}

// Tells the user once, on the user-interface thread, that sound plays silently.
void NoSoundDeviceNoticeInstall(QApplication& app) {
  qrv::audio::AudioOutput::SetNoDeviceNotice([&app](const QString& message) {
    QMetaObject::invokeMethod(
        &app, [message] { qrv::forms::MsgBox(message); }, Qt::QueuedConnection);
  });
}

// The main window closes through its unload, as its close button does. A request during
// start-up closes an open message box and waits until start-up is complete.
void QuitRequest(qrv::player::PlayerContext& context, bool& pending) {
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  pending = true;
  if (!context.startup.startupComplete || !context.mainWindow) return;
  if (context.mainWindow->isVisible()) context.mainWindow->close();
}

// The analyzer box repaints up to 60 times a second. Through X shared memory each repaint of an
// area the server may still be reading first waits for the server (a round trip); sent as
// plain requests it is one write, and the player's boxes are small. Before the application
// connects; a value the user set is kept.
void PlainRepaintsUse() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace

int main(int argc, char** argv) {
  if (!qrv::forms::DisplayCheck("qrvplay")) return 1;
  PlainRepaintsUse();
  if (!qrv::forms::SessionPrepare("qrvplay", SessionChoiceRead())) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qrvplay"));
  qrv::forms::QtTranslationsInstall(app);  // Qt's own buttons and dialogs in Japanese
  // the desktop matches the windows to the menu entry and icon by this name
  QGuiApplication::setDesktopFileName(QStringLiteral("qrvplay"));
  NoSoundDeviceNoticeInstall(app);
  // The media player control answers its registry version before start-up reads it.
  qrv::mediaplayer::PlayerVersionRegister();
  qrv::player::PlayerContext context;
  // a log-out, `kill` or Ctrl+C ends the player through its unload, so nothing is lost
  bool quitPending = false;
  const qrv::sys::QuitSignals quitSignals([&] { QuitRequest(context, quitPending); });
  QStringList args = QApplication::arguments();
  args.removeFirst();
  if (!qrv::player::Kidou::Main(context, args)) return 0;
  if (quitPending) {
    QMetaObject::invokeMethod(
        &app, [&] { QuitRequest(context, quitPending); }, Qt::QueuedConnection);
  }
  return QApplication::exec();
}
