// Raise and Quit act on the main window after the call has been answered.
#include "player/desktop/MprisRoot.h"

#include <QTimer>

#include "player/mainwindow/QRVMain.h"

namespace qrv::player {

MprisRoot::MprisRoot(QObject* host, QRVMain& window)
    : QDBusAbstractAdaptor(host), window_(window) {}

// The kinds the engines play and the list files the play list reads.
QStringList MprisRoot::SupportedMimeTypes() const {
  return {QStringLiteral("audio/mpeg"),     QStringLiteral("audio/midi"),
          QStringLiteral("audio/x-midi"),   QStringLiteral("audio/x-wav"),
          QStringLiteral("audio/wav"),      QStringLiteral("video/x-msvideo"),
          QStringLiteral("audio/x-ms-wma"), QStringLiteral("video/x-ms-asf"),
          QStringLiteral("video/mpeg"),     QStringLiteral("audio/x-mpegurl")};
}

void MprisRoot::Raise() {
  QTimer::singleShot(0, &window_, [this] {
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
  });
}

void MprisRoot::Quit() {
  QTimer::singleShot(0, &window_, [this] { window_.close(); });
}

}  // namespace qrv::player
