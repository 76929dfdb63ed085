// Lengths and titles of media files for the "#EXTINF" lines of a saved list.
#include "player/playlist/ListProbe.h"

#include <QFile>
#include <cmath>

#include "platform/medialib/MediaLibrary.h"
#include "platform/midi/MidiFile.h"
#include "platform/midi/TempoMap.h"
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

// Rounds to the nearest second, halves away from zero: 1499 ms gives 1 and 1500 ms gives 2.
qint64 RoundedSeconds(double ms) { return static_cast<qint64>(std::llround(ms / 1000.0)); }

// Decided by the name's ending alone, not by the file's content.
bool IsMidiName(const QString& path) {
  const Ending* ending = EndingOf(path);
  return ending && ending->kind == EndingKind::Midi;
}

ListedFacts MidiFacts(const QString& path) {
  QFile file(path);
  // The size is checked before readAll, so an oversized or unopenable file gives the default of -1
  // and no title without being loaded.
  if (!file.open(QIODevice::ReadOnly) || file.size() > midi::kMaxMidiFileBytes) return {};
  midi::MidiFile parsed;
  if (!midi::ParseMidiFile(file.readAll(), &parsed)) return {};
  // A MIDI file gives no title here, only its tempo-map length.
  return {RoundedSeconds(midi::TempoMap(parsed).LengthMs()), {}};
}

}  // namespace

ListedFacts ListedFactsOf(const QString& path) {
  if (IsMidiName(path)) return MidiFacts(path);
  const medialib::MediaFactory* library = medialib::MediaLibrary();
  if (!library) return {};
  const std::optional<media::MediaInfo> info = library->ProbeInfo(path);
  if (!info) return {};
  // A zero or negative duration is reported as -1, unknown.
  return {info->durationMs > 0 ? RoundedSeconds(static_cast<double>(info->durationMs)) : -1,
          info->title};
}

}  // namespace qrv::playlist
