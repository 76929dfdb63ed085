// Fuzz target: file bytes through the ID3v2 tag reader, its text decoder and the conversion
// of the texts into the library record's code page 932 fields.
#include <QBuffer>
#include <cstdint>

#include "platform/id3/Id3v2.h"
#include "platform/id3/Id3v2Text.h"
#include "platform/text/Cp932Field.h"

namespace {

void CheckField(const std::optional<QString>& text) {
  if (text && qrv::text::ToCp932Field(*text, 127).size() > 127) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto texts = qrv::id3::Id3v2Parse(bytes);
  if (texts) {
    if (texts->major < 2 || texts->major > 4) __builtin_trap();
    CheckField(texts->title);
    CheckField(texts->artist);
  }
  QByteArray copy = bytes.toByteArray();
  QBuffer device(&copy);
  device.open(QIODevice::ReadOnly);
  const auto read = qrv::id3::Id3v2ReadFrom(device);
  if (read.has_value() != texts.has_value() || (read && read->title != texts->title))
    __builtin_trap();
  for (int major : {3, 4}) CheckField(qrv::id3::Id3v2DecodeText(bytes, major));
  return 0;
}
