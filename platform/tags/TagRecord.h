// What a music file's tags say, read once through the tag library: the texts the player shows,
// the embedded cover, the ReplayGain values and the lyrics.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace qrv::tags {

// One line of synced lyrics: its start in milliseconds and its text.
struct SyncedLine {
  qint64 ms = 0;
  QString text;
  bool operator==(const SyncedLine&) const = default;
};

struct TagRecord {
  QString title, artist, album;  // empty when the tags have none
  int track = 0;                 // track number; 0 when not given
  qint64 lengthMs = 0;           // the audio's length by its stream properties; 0 when unknown
  QByteArray cover;              // the embedded front cover (else the first picture); may be empty
  QString coverMime;             // "image/jpeg", "image/png" ...; empty with no cover
  std::optional<double> trackGain, trackPeak;  // ReplayGain in dB and as a sample peak
  std::optional<double> albumGain, albumPeak;
  QString lyrics;                  // unsynced lyrics as one text (lines split by '\n')
  std::vector<SyncedLine> synced;  // synced lyrics in time order
};

}  // namespace qrv::tags
