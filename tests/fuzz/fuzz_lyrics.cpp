// Fuzz target: lyrics text through the loader, lookups and the 8-bit record.
#include <cstdint>

#include "platform/lyrics/TimedLyrics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qrv::lyrics::LyricsText lyrics;
  lyrics.LoadBytes(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (lyrics.lyricTexts().size() != lyrics.lyricTimes().size() + 2) __builtin_trap();
  for (int p : {-1, 0, 1, 59, 60, 61, 3600, 6039, 100000}) {
    const qrv::lyrics::LyricsLines lines = lyrics.Lookup(p);
    const auto record = qrv::lyrics::LyricsRecordPack(lines);
    const qrv::lyrics::LyricsLines back = qrv::lyrics::LyricsRecordUnpack(record);
    if (back.found != lines.found) __builtin_trap();
  }
  for (int t : lyrics.lyricTimes()) (void)lyrics.Lookup(t);
  return 0;
}
