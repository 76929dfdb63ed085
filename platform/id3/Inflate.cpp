// Inflates with zlib's streaming interface, so a small frame claiming a huge text stops at the
// limit instead of growing without end.
#include "platform/id3/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace qrv::id3 {

std::optional<QByteArray> Inflate(QByteArrayView compressed, qsizetype limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(std::min<qsizetype>(compressed.size(), UINT32_MAX));
  QByteArray out;
  constexpr qsizetype kChunk = 16 * 1024;
  for (;;) {
    if (out.size() >= limit) return std::nullopt;
    const qsizetype room = std::min(kChunk, limit - out.size());
    const qsizetype done = out.size();
    out.resize(done + room);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
    stream.avail_out = static_cast<uInt>(room);
    const int result = inflate(&stream, Z_NO_FLUSH);
    out.resize(done + room - stream.avail_out);
    if (result == Z_STREAM_END) return out;
    if (result != Z_OK) return std::nullopt;  // damaged, or no more input before the end
  }
}

}  // namespace qrv::id3
