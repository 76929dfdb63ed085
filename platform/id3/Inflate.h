// zlib decompression of compressed ID3v2 frames, bounded in size.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace qrv::id3 {

// The inflated bytes of a zlib stream; nullopt when the stream is damaged or cut short, or
// would inflate to more than `limit` bytes.
std::optional<QByteArray> Inflate(QByteArrayView compressed, qsizetype limit);

}  // namespace qrv::id3
