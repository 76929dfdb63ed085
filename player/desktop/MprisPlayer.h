// org.mpris.MediaPlayer2.Player: the desktop's media controls. Every call runs the controller
// operation the matching button runs, from the event loop once the call has been answered, so a
// message the operation shows never holds the caller.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <functional>

namespace qrv::player {

class botan;
class MprisState;
class PlayerVolume;
class QRVMain;

class MprisPlayer final : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
  Q_PROPERTY(QVariantMap Metadata READ Metadata)
  Q_PROPERTY(qlonglong Position READ Position)
  Q_PROPERTY(double Rate READ Rate WRITE RateSet)
  Q_PROPERTY(double MinimumRate READ Rate)
  Q_PROPERTY(double MaximumRate READ Rate)
  Q_PROPERTY(double Volume READ Volume WRITE VolumeSet)
  Q_PROPERTY(bool CanGoNext READ CanGoNext)
  Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
  Q_PROPERTY(bool CanPlay READ Always)
  Q_PROPERTY(bool CanPause READ Always)
  Q_PROPERTY(bool CanSeek READ CanSeek)
  Q_PROPERTY(bool CanControl READ Always)

 public:
  struct Links {
    botan& control;
    const MprisState& state;
    QRVMain& window;                  // a file to open goes to it as a drop
    PlayerVolume& volume;             // the player's output volume
    std::function<void()> afterCall;  // runs after every operation, to signal what changed
  };
  MprisPlayer(QObject* host, Links links);

  QString PlaybackStatus() const;
  QVariantMap Metadata() const;
  qlonglong Position() const;
  // One speed: setting it is accepted and changes nothing.
  double Rate() const { return 1.0; }
  void RateSet(double) {}
  // The player's volume, 0.0 to 1.0; a value past either end sets that end, and one that is no
  // number changes nothing.
  double Volume() const;
  void VolumeSet(double volume);
  bool CanGoNext() const;
  bool CanGoPrevious() const;
  bool CanSeek() const;
  bool Always() const { return true; }

 public slots:
  void Next();
  void Previous();
  void Pause();
  void PlayPause();
  void Stop();
  void Play();
  void Seek(qlonglong Offset);
  void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
  // `call` is the D-Bus message itself (not part of the method's signature), for the error
  // answer to an address that is no local file.
  void OpenUri(const QString& Uri, const QDBusMessage& call);

 signals:
  void Seeked(qlonglong Position);

 private:
  void Later(std::function<void()> operation);
  void SeekWithin(qlonglong position);

  Links links_;
};

}  // namespace qrv::player
