// org.mpris.MediaPlayer2: the player as an application on the desktop (raise, quit, identity).
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace qrv::player {

class QRVMain;

class MprisRoot final : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ CanQuit)
  Q_PROPERTY(bool CanRaise READ CanRaise)
  Q_PROPERTY(bool HasTrackList READ HasTrackList)
  Q_PROPERTY(QString Identity READ Identity)
  Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

 public:
  MprisRoot(QObject* host, QRVMain& window);

  bool CanQuit() const { return true; }
  bool CanRaise() const { return true; }
  bool HasTrackList() const { return false; }
  QString Identity() const { return QStringLiteral("qrvplay"); }
  QString DesktopEntry() const { return QStringLiteral("qrvplay"); }
  QStringList SupportedUriSchemes() const { return {QStringLiteral("file")}; }
  QStringList SupportedMimeTypes() const;

 public slots:
  void Raise();
  // Closes the main window through its unload, as its close button does.
  void Quit();

 private:
  QRVMain& window_;
};

}  // namespace qrv::player
