// Fuzz target: lyrics text through both loaders (".txt" and ".lrc"), lookups and the 8-bit
// record.
#include <algorithm>
#include <cstdint>

#include "platform/lyrics/TimedLyrics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Each loader gets its own fresh LyricsText, so nothing left by one load can hide a fault in the
  // other.
  for (const bool lrc : {false, true}) {
    qrv::lyrics::LyricsText lyrics;
    if (lrc)
      lyrics.LoadLrcBytes(bytes);
    else
      lyrics.LoadBytes(bytes);
    // For any input, even an empty one, both loaders must keep exactly two more texts than times.
    if (lyrics.lyricTexts().size() != lyrics.lyricTimes().size() + 2) __builtin_trap();
    const QList<int>& times = lyrics.lyricTimes();
    // Only the ".lrc" loader must give times in rising order and none below zero.
    if (lrc && (!std::is_sorted(times.begin(), times.end()) ||
                std::any_of(times.begin(), times.end(), [](int t) { return t < 0; })))
      __builtin_trap();
    // Each fixed position, one negative, is looked up, packed and unpacked again; the found flag
    // must survive that round trip.
    for (int p : {-1, 0, 1, 59, 60, 61, 3600, 6039, 100000}) {
      const qrv::lyrics::LyricsLines lines = lyrics.Lookup(p);
      const auto record = qrv::lyrics::LyricsRecordPack(lines);
      const qrv::lyrics::LyricsLines back = qrv::lyrics::LyricsRecordUnpack(record);
      if (back.found != lines.found) __builtin_trap();
    }
    // Each loaded time is looked up too, only to show no lookup crashes.
    for (int t : times) (void)lyrics.Lookup(t);
  }
  return 0;
}
