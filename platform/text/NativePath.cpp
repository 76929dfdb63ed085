// Lossless file-name conversion: strict UTF-8 with the bytes of invalid sequences kept as lone
// surrogates.
#include "platform/text/NativePath.h"

namespace qrv::text {
namespace {

constexpr char16_t kRawBase = 0xDC00;  // a raw byte b (0x80..0xFF) is kept as kRawBase + b

bool IsRawByte(char16_t c) { return c >= kRawBase + 0x80 && c <= kRawBase + 0xFF; }

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when it is not valid
// (too short, overlong, a surrogate, beyond U+10FFFF).
int SequenceAt(QByteArrayView bytes, qsizetype i, char32_t& code) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  int length = 0;
  char32_t least = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2, least = 0x80, code = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, least = 0x800, code = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, least = 0x10000, code = b & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if (!Continuation(next)) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(QByteArray& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

QString PathFromNative(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += QChar(b);
      ++i;
      continue;
    }
    char32_t code = 0;
    const int length = SequenceAt(bytes, i, code);
    if (length == 0) {
      out += QChar(static_cast<char16_t>(kRawBase + b));
      ++i;
      continue;
    }
    // by its UTF-16 units: QString::fromUcs4 would drop a U+FEFF as a byte-order mark
    if (QChar::requiresSurrogates(code)) {
      out += QChar(QChar::highSurrogate(code));
      out += QChar(QChar::lowSurrogate(code));
    } else {
      out += QChar(static_cast<char16_t>(code));
    }
    i += length;
  }
  return out;
}

QByteArray NativePath(QStringView path) {
  QByteArray out;
  out.reserve(path.size());
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t c = path[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
      AppendUtf8(out, QChar::surrogateToUcs4(c, path[++i].unicode()));
    } else if (IsRawByte(c)) {
      out += static_cast<char>(c - kRawBase);
    } else {
      AppendUtf8(out, QChar::isSurrogate(c) ? char32_t{0xFFFD} : char32_t{c});
    }
  }
  return out;
}

}  // namespace qrv::text
