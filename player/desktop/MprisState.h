// What the MPRIS2 player interface reports, read from the controller and the play list model.
#pragma once

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <memory>

#include "player/desktop/CoverFile.h"

namespace qrv::playlist {
class clsFileCL;
}

namespace qrv::player {

class botan;

inline constexpr qint64 kMicroseconds = 1000000;

// The D-Bus text of a play state: "Playing", "Paused" or "Stopped".
QString PlaybackStatusText(std::int16_t playState);

// The object path MPRIS uses as a track's identity; the no-track path when `entry` is 0.
QString TrackIdPath(std::int32_t entry);

// The player's volume in percent as MPRIS gives it: 0.0 to 1.0.
inline double VolumeFraction(int percent) { return percent / 100.0; }

// Where a relative seek by `offset` from `position` lands, in microseconds: never before the
// start, and at the largest time there is when the sum would not fit (a caller may send any
// 64-bit offset).
qint64 SeekTarget(qint64 position, qint64 offset);

class MprisState {
 public:
  MprisState(const botan& control, const playlist::clsFileCL& fileList);

  QString PlaybackStatus() const;
  // mpris:trackid, mpris:length, xesam:title (the tag's title, else the file name), xesam:url and,
  // from the tags, xesam:artist, xesam:album, xesam:trackNumber and mpris:artUrl (the embedded
  // cover, written to the runtime folder). Empty when nothing is open.
  QVariantMap Metadata() const;
  qint64 Position() const;  // microseconds, from the last status tick; 0 when stopped
  qint64 Length() const;    // microseconds; 0 when unknown
  std::int32_t Entry() const;
  // A next or previous entry in play-list mode, or track on an audio CD.
  bool CanGoNext() const;
  bool CanGoPrevious() const;
  bool CanSeek() const;

  // The properties that change as playback goes on, by their D-Bus names, with the values they
  // have now.
  QVariantMap Changing() const;

 private:
  struct TagText {
    QString file;  // the file the texts were read from
    QString title, artist, album, artUrl;
    int track = 0;
    qint64 lengthMs = 0;
  };
  const TagText& Tag(const QString& file) const;

  const botan& control_;
  const playlist::clsFileCL& fileList_;
  mutable TagText tag_;               // the current file's tag, read once per file
  std::unique_ptr<CoverFile> cover_;  // the current file's cover for mpris:artUrl
};

}  // namespace qrv::player
