// Fuzz target: the last 128 bytes of an MP3 file through the ID3v1 parser.
#include <cstdint>

#include "player/mediainfo/MP3ID.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (bytes.size() < qrv::MP3ID::kId3v1Size) {
    if (qrv::MP3ID::Id3v1Parse(bytes)) __builtin_trap();
    return 0;
  }
  const auto tag = qrv::MP3ID::Id3v1Parse(bytes.last(qrv::MP3ID::kId3v1Size));
  if (tag && (tag->marker != u"TAG" || tag->title.size() > 30)) __builtin_trap();
  return 0;
}
