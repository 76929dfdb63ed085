// Decodes ID3v2 text frame bodies by their declared encoding.
#include "platform/id3/Id3v2Text.h"

#include <QList>
#include <QStringDecoder>
#include <algorithm>

#include "platform/id3/Id3TextRule.h"
#include "platform/text/CodePage.h"

namespace qrv::id3 {
namespace {

enum Encoding : char { kLatin1 = 0, kUtf16Bom = 1, kUtf16Be = 2, kUtf8 = 3 };

// Where the first NUL code unit (`unit` bytes wide, aligned for UTF-16) at or after `from`
// starts; the end of the whole units when there is none (an odd last byte is left out).
qsizetype NulAt(QByteArrayView bytes, qsizetype unit, qsizetype from) {
  qsizetype i = from;
  for (; i + unit <= bytes.size(); i += unit) {
    if (bytes[i] == '\0' && (unit == 1 || bytes[i + 1] == '\0')) return i;
  }
  return i;
}

// The values of a text split at its NUL code units; empty values, such as the one after a
// final terminator, are dropped. `single` keeps only the text before the first NUL.
QList<QByteArrayView> SplitValues(QByteArrayView bytes, qsizetype unit, bool single) {
  QList<QByteArrayView> values;
  for (qsizetype start = 0; start + unit <= bytes.size();) {
    const qsizetype end = NulAt(bytes, unit, start);
    if (end > start) values.append(bytes.sliced(start, end - start));
    if (single) break;
    start = end + unit;
  }
  return values;
}

// Byte order of a UTF-16 value without a byte-order mark: big-endian only when more of its
// code units have a zero high byte read that way (ASCII written big-endian).
bool LooksBigEndian(QByteArrayView bytes) {
  int zeroFirst = 0;
  int zeroSecond = 0;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    zeroFirst += bytes[i] == '\0';
    zeroSecond += bytes[i + 1] == '\0';
  }
  return zeroFirst > zeroSecond;
}

// One UTF-16 value; a byte-order mark sets `bigEndian` for it and the values after it.
QString DecodeUtf16(QByteArrayView bytes, bool& bigEndian) {
  if (bytes.startsWith("\xFE\xFF")) {
    bigEndian = true;
    bytes = bytes.sliced(2);
  } else if (bytes.startsWith("\xFF\xFE")) {
    bigEndian = false;
    bytes = bytes.sliced(2);
  }
  QStringDecoder decoder(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                         QStringDecoder::Flag::Stateless);
  return decoder.decode(bytes);
}

QString DecodeUtf8(QByteArrayView bytes) {
  if (text::HasUtf8Bom(bytes)) bytes = bytes.sliced(text::Utf8Bom().size());
  return QString::fromUtf8(bytes);
}

}  // namespace

std::optional<QString> Id3v2DecodeText(QByteArrayView body, int major) {
  if (body.isEmpty()) return std::nullopt;
  const char encoding = body[0];
  if (encoding < kLatin1 || encoding > kUtf8) return std::nullopt;
  const bool utf16 = encoding == kUtf16Bom || encoding == kUtf16Be;
  const QList<QByteArrayView> values = SplitValues(body.sliced(1), utf16 ? 2 : 1, major < 4);
  bool bigEndian = encoding == kUtf16Be || (!values.isEmpty() && LooksBigEndian(values.front()));
  QStringList texts;
  for (QByteArrayView value : values) {
    switch (encoding) {
      case kLatin1:
        texts.append(DecodeId3Latin1(value));
        break;
      case kUtf16Bom:
      case kUtf16Be:
        texts.append(DecodeUtf16(value, bigEndian));
        break;
      default:
        texts.append(DecodeUtf8(value));
        break;
    }
  }
  texts.removeAll(QString());  // a value that was only a byte-order mark
  return texts.join(kId3v2ValueSeparator);
}

}  // namespace qrv::id3
