// The media controls mapped onto the controller: play, pause, stop and skip as the buttons, a seek
// as a click on the seek bar, an opened address as a dropped file.
#include "player/desktop/MprisPlayer.h"

#include <QDBusConnection>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "player/Messages.h"
#include "player/control/PlayerVolume.h"
#include "player/control/botan.h"
#include "player/desktop/MprisState.h"
#include "player/mainwindow/QRVMain.h"

namespace qrv::player {
namespace {

const QString kPlaying = QStringLiteral("Playing");
const QString kPaused = QStringLiteral("Paused");
constexpr std::int16_t kNext = 1;
constexpr std::int16_t kPrevious = 2;

}  // namespace

MprisPlayer::MprisPlayer(QObject* host, Links links)
    : QDBusAbstractAdaptor(host), links_(std::move(links)) {}

QString MprisPlayer::PlaybackStatus() const { return links_.state.PlaybackStatus(); }
QVariantMap MprisPlayer::Metadata() const { return links_.state.Metadata(); }
qlonglong MprisPlayer::Position() const { return links_.state.Position(); }
bool MprisPlayer::CanGoNext() const { return links_.state.CanGoNext(); }
bool MprisPlayer::CanGoPrevious() const { return links_.state.CanGoPrevious(); }
bool MprisPlayer::CanSeek() const { return links_.state.CanSeek(); }

double MprisPlayer::Volume() const { return VolumeFraction(links_.volume.Percent()); }

void MprisPlayer::VolumeSet(double volume) {
  if (std::isnan(volume)) return;
  links_.volume.Set(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * 100.0)));
}

void MprisPlayer::Later(std::function<void()> operation) {
  QTimer::singleShot(0, this, [this, operation = std::move(operation)] {
    operation();
    if (links_.afterCall) links_.afterCall();
  });
}

void MprisPlayer::Next() {
  Later([this] { links_.control.TrackSkip(kNext); });
}

void MprisPlayer::Previous() {
  Later([this] { links_.control.TrackSkip(kPrevious); });
}

void MprisPlayer::Pause() {
  Later([this] {
    if (PlaybackStatus() == kPlaying) links_.control.PauseToggle();
  });
}

void MprisPlayer::PlayPause() {
  Later([this] {
    const QString status = PlaybackStatus();
    if (status == kPlaying || status == kPaused) {
      links_.control.PauseToggle();
    } else {
      links_.control.PlayStart();
    }
  });
}

// A second stop of the stop button rewinds a list to its start; a stop that finds nothing
// playing changes nothing here.
void MprisPlayer::Stop() {
  Later([this] {
    if (PlaybackStatus() != QLatin1String("Stopped")) links_.control.PlayStop();
  });
}

void MprisPlayer::Play() {
  Later([this] {
    const QString status = PlaybackStatus();
    if (status == kPaused) {
      links_.control.PauseToggle();
    } else if (status != kPlaying) {
      links_.control.PlayStart();
    }
  });
}

void MprisPlayer::Seek(qlonglong Offset) {
  Later([this, Offset] {
    if (!CanSeek()) return;
    const qlonglong target = SeekTarget(Position(), Offset);
    if (target >= links_.state.Length()) {
      // past the end: on to the next entry, as the desktop expects of a seek beyond the track
      if (CanGoNext()) links_.control.TrackSkip(kNext);
      return;
    }
    SeekWithin(target);
  });
}

void MprisPlayer::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
  Later([this, id = TrackId.path(), Position] {
    if (!CanSeek() || id != TrackIdPath(links_.state.Entry()) || Position < 0) return;
    if (Position > links_.state.Length()) return;
    SeekWithin(Position);
  });
}

void MprisPlayer::SeekWithin(qlonglong position) {
  if (links_.control.TimeSeek(static_cast<double>(position) / kMicroseconds)) emit Seeked(position);
}

void MprisPlayer::OpenUri(const QString& Uri, const QDBusMessage& call) {
  const QUrl url(Uri, QUrl::StrictMode);
  if (!url.isValid() || !url.isLocalFile() || url.toLocalFile().isEmpty()) {
    call.setDelayedReply(true);  // the error below is the only answer
    QDBusConnection::sessionBus().send(
        call.createErrorReply(QDBusError::NotSupported, Messages::NotAFileAddress()));
    return;
  }
  Later([this, file = url.toLocalFile()] { links_.window.FilesOpen({file}); });
}

}  // namespace qrv::player
