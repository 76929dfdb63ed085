// ID3v2 tags built byte by byte, laid out as common taggers write them, for tests and seeds.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qrv::test::id3v2 {

enum Encoding : char { kLatin1 = 0, kUtf16 = 1, kUtf16Be = 2, kUtf8 = 3 };

inline QByteArray BigEndian(quint32 v, int bytes) {
  QByteArray out;
  for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
  return out;
}

inline QByteArray SyncSafe(quint32 v) {
  QByteArray out;
  for (int shift : {21, 14, 7, 0}) out += char((v >> shift) & 0x7F);
  return out;
}

// UTF-16 code units in the given order, without a byte-order mark.
inline QByteArray Utf16(const QString& text, bool bigEndian) {
  QByteArray out;
  for (QChar c : text) {
    const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
    out += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
  }
  return out;
}

// How a text frame's values are laid out.
struct TextLayout {
  bool terminated = false;    // every value ends in a NUL (else NULs only separate values)
  bool bomBigEndian = false;  // encoding 1: the byte-order mark and order used
  bool noBom = false;         // encoding 1 written without its byte-order mark
};

// The body of a text frame: the encoding byte and the values.
inline QByteArray TextBody(Encoding encoding, const QStringList& values, TextLayout layout = {}) {
  QByteArray body(1, encoding);
  const QByteArray nul(encoding == kUtf16 || encoding == kUtf16Be ? 2 : 1, '\0');
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i > 0 && !layout.terminated) body += nul;
    switch (encoding) {
      case kLatin1:
        body += values[i].toLatin1();
        break;
      case kUtf16:
        if (!layout.noBom) body += layout.bomBigEndian ? "\xFE\xFF" : "\xFF\xFE";
        body += Utf16(values[i], layout.bomBigEndian);
        break;
      case kUtf16Be:
        body += Utf16(values[i], true);
        break;
      case kUtf8:
        body += values[i].toUtf8();
        break;
    }
    if (layout.terminated) body += nul;
  }
  return body;
}

// Unsynchronisation: a NUL after every 0xFF that is followed by 0x00, a byte of 0xE0 or more,
// or nothing.
inline QByteArray Unsync(const QByteArray& bytes) {
  QByteArray out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    out += bytes[i];
    if (quint8(bytes[i]) != 0xFF) continue;
    if (i + 1 == bytes.size() || quint8(bytes[i + 1]) >= 0xE0 || bytes[i + 1] == '\0') out += '\0';
  }
  return out;
}

// One frame of a tag of version `major`: its ID, size (syncsafe in 2.4 unless `plainSize`),
// flags and body, given as it is to be stored.
inline QByteArray Frame(int major, const QByteArray& id, const QByteArray& body, quint8 format = 0,
                        bool plainSize = false) {
  if (major == 2) return id + BigEndian(quint32(body.size()), 3) + body;
  const quint32 n = quint32(body.size());
  const QByteArray size = major == 4 && !plainSize ? SyncSafe(n) : BigEndian(n, 4);
  return id + size + char(0) + char(format) + body;
}

// A whole tag: the header with `flags`, then the frames' bytes and `padding` zero bytes.
inline QByteArray Tag(int major, const QByteArray& frames, quint8 flags = 0, int padding = 0) {
  const QByteArray body = frames + QByteArray(padding, '\0');
  return QByteArray("ID3") + char(major) + char(0) + char(flags) + SyncSafe(quint32(body.size())) +
         body;
}

// The title frame's ID in a tag of version `major`.
inline QByteArray TitleId(int major) { return major == 2 ? "TT2" : "TIT2"; }
inline QByteArray ArtistId(int major) { return major == 2 ? "TP1" : "TPE1"; }

}  // namespace qrv::test::id3v2
