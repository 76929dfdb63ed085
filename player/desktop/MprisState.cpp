// The player's state as MPRIS2 properties.
#include "player/desktop/MprisState.h"

#include <QDBusObjectPath>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <limits>

#include "platform/system/InstanceLock.h"
#include "player/control/botan.h"
#include "player/mediainfo/TrackTags.h"
#include "player/playlist/MediaKind.h"
#include "player/playlist/clsFileCL.h"

namespace qrv::player {
// Play states 1 and 4 both report "Playing" and 3 reports "Paused". Every other value, including
// 0, 2 and negatives, falls to "Stopped", so a new state number shows as stopped until it gets a
// case here.
QString PlaybackStatusText(std::int16_t playState) {
  switch (playState) {
    case 1:
    case 4:
      return QStringLiteral("Playing");
    case 3:
      return QStringLiteral("Paused");
    default:
      return QStringLiteral("Stopped");
  }
}

// Entries 0 and below get the fixed MPRIS no-track path. Otherwise the entry number is the path's
// last element, so entry 7 gives "/org/qrvplay/Track/7". SetPosition compares a caller's track id
// against this text.
QString TrackIdPath(std::int32_t entry) {
  if (entry <= 0) return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
  return QStringLiteral("/org/qrvplay/Track/%1").arg(entry);
}

// Position 5,000,000 with offset -8,000,000 sums to -3,000,000, which becomes 0. If the sum
// overflows, the offset's sign decides: a positive offset gives qint64 max, which is past any
// length, so Seek skips to the next entry. A negative offset gives 0.
qint64 SeekTarget(qint64 position, qint64 offset) {
  qint64 target = 0;
  if (__builtin_add_overflow(position, offset, &target))
    target = offset > 0 ? std::numeric_limits<qint64>::max() : 0;
  return std::max<qint64>(target, 0);
}

MprisState::MprisState(const botan& control, const playlist::clsFileCL& fileList)
    : control_(control),
      fileList_(fileList),
      cover_(std::make_unique<CoverFile>(sys::RuntimeFolder())) {}

QString MprisState::PlaybackStatus() const {
  return PlaybackStatusText(control_.globals.playState);
}

// Entry 0 means nothing is open and empties Metadata, Position and CanSeek. CD mode reports the CD
// track number, and single-file mode reports 1. List mode reports the entry number raised to at
// least 1, so a list still at entry 0 reports 1.
std::int32_t MprisState::Entry() const {
  const PlaybackGlobals& g = control_.globals;
  if (control_.CurrentKind() == playlist::kKindNone) return 0;
  if (g.playMode == 2) return g.currentCdTrack;
  if (g.playMode == 0) return 1;  // a single file is its only track
  return std::max<std::int32_t>(g.entryNumber, 1);
}

// The tags are read again only when the file name differs from the cached one. Every property read
// between status ticks therefore reuses one tag read and one cover write.
const MprisState::TagText& MprisState::Tag(const QString& file) const {
  if (tag_.file == file) return tag_;
  const tags::TagRecord tags = MP3ID::TrackTags(file);
  tag_ = TagText{
      file,       tags.title,   tags.artist, tags.album, cover_->Url(tags.cover, tags.coverMime),
      tags.track, tags.lengthMs};
  return tag_;
}

// An entry of 0 returns an empty map, which TrackStarted takes as no track.
QVariantMap MprisState::Metadata() const {
  const std::int32_t entry = Entry();
  if (entry == 0) return {};
  QVariantMap map;
  map.insert(QStringLiteral("mpris:trackid"),
             QVariant::fromValue(QDBusObjectPath(TrackIdPath(entry))));
  // CD tracks carry no file or tags: only the CD text and the controller's length are used.
  // Without a CD title the title is "CD 3" for entry 3, and the performer is reported only
  // alongside a real CD title.
  if (control_.CurrentKind() == playlist::kKindCdda) {
    if (Length() > 0) map.insert(QStringLiteral("mpris:length"), Length());
    const CdTrackText text = control_.globals.CdText(entry);
    map.insert(QStringLiteral("xesam:title"),
               text.title.isEmpty() ? QStringLiteral("CD %1").arg(entry) : text.title);
    if (!text.title.isEmpty() && !text.performer.isEmpty())
      map.insert(QStringLiteral("xesam:artist"), QStringList{text.performer});
    return map;
  }
  const QString file = control_.CurrentFile();
  const TagText& tag = Tag(file);
  // The controller's length in seconds wins. Before it is known, the tag's length stands in, so
  // 245,000 ms becomes 245,000,000 µs.
  const qint64 length = Length() > 0 ? Length() : tag.lengthMs * (kMicroseconds / 1000);
  if (length > 0) map.insert(QStringLiteral("mpris:length"), length);
  map.insert(QStringLiteral("xesam:title"),
             tag.title.isEmpty() ? QFileInfo(file).fileName() : tag.title);
  if (!tag.artist.isEmpty()) map.insert(QStringLiteral("xesam:artist"), QStringList{tag.artist});
  if (!tag.album.isEmpty()) map.insert(QStringLiteral("xesam:album"), tag.album);
  if (tag.track > 0) map.insert(QStringLiteral("xesam:trackNumber"), tag.track);
  if (!tag.artUrl.isEmpty()) map.insert(QStringLiteral("mpris:artUrl"), tag.artUrl);
  map.insert(QStringLiteral("xesam:url"), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
  return map;
}

// A stopped track is at its start at once, not only from the next status tick.
qint64 MprisState::Position() const {
  // The position is read as 0 when stopped, even if the controller still holds the last tick's
  // position.
  if (Entry() == 0 || PlaybackStatus() == QLatin1String("Stopped")) return 0;
  // trackPosition counts whole seconds, so the position moves in steps of 1,000,000 µs.
  return qint64{control_.globals.trackPosition} * kMicroseconds;
}

qint64 MprisState::Length() const {
  // A negative track length counts as unknown, which gives 0 and turns CanSeek off.
  return qint64{std::max<std::int32_t>(control_.globals.trackLength, 0)} * kMicroseconds;
}

bool MprisState::CanGoNext() const {
  const PlaybackGlobals& g = control_.globals;
  // List mode: at entry 3 of 3, 3 < 3 is false, so there is no next entry. An entry of 0 counts as
  // 1 here, as in Entry.
  if (g.playMode == 1) return std::max<std::int32_t>(g.entryNumber, 1) < fileList_.FileCount();
  // CD mode compares the current track with the track table's size; single-file mode has no next
  // or previous entry.
  if (g.playMode == 2) return g.currentCdTrack < static_cast<std::int32_t>(g.cdTrackTable.size());
  return false;
}

bool MprisState::CanGoPrevious() const {
  const PlaybackGlobals& g = control_.globals;
  if (g.playMode == 1) return g.entryNumber > 1;
  // On a CD the first audio track, not track 1, is the lower bound.
  if (g.playMode == 2) return g.currentCdTrack > g.firstAudioTrack;
  return false;
}

bool MprisState::CanSeek() const { return Entry() != 0 && Length() > 0; }

// The five properties are recomputed on each call. The caller compares the whole map with the map
// it last sent, and TrackNotice reads only PlaybackStatus and Metadata from it.
QVariantMap MprisState::Changing() const {
  return {{QStringLiteral("PlaybackStatus"), PlaybackStatus()},
          {QStringLiteral("Metadata"), Metadata()},
          {QStringLiteral("CanGoNext"), CanGoNext()},
          {QStringLiteral("CanGoPrevious"), CanGoPrevious()},
          {QStringLiteral("CanSeek"), CanSeek()}};
}

}  // namespace qrv::player
