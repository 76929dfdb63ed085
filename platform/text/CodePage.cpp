// CP932 conversion through iconv ("CP932" accepts the characters Windows files use).
#include "platform/text/CodePage.h"

#include <iconv.h>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

#include "platform/text/StrictDecode.h"

namespace qrv::text {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// One iconv conversion descriptor, closed on scope exit.
class Iconv {
 public:
  // iconv_open returns (iconv_t)-1 on failure, so the descriptor may be invalid; valid() tests for
  // that value, and each caller checks it before converting.
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  // Copying is deleted so that only one object owns the descriptor and iconv_close runs once for
  // it.
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// One converter per direction and thread, opened on first use (opening one loads the
// conversion tables, which costs far more than a short conversion), reset before each use.
Iconv& Converter(bool toCp932) {
  // An iconv descriptor carries conversion state, so each thread holds its own pair, and they are
  // closed when the thread ends.
  thread_local Iconv toCp("CP932", "UTF-8");
  thread_local Iconv fromCp("UTF-8", "CP932");
  Iconv& cv = toCp932 ? toCp : fromCp;
  // A call with null buffers returns the descriptor to its initial state, dropping any state left
  // by an earlier call that stopped at an error.
  if (cv.valid()) iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
  return cv;
}

Iconv& FromShiftJis() {
  thread_local Iconv fromSjis("UTF-8", "SHIFT_JIS");
  if (fromSjis.valid()) iconv(fromSjis.get(), nullptr, nullptr, nullptr, nullptr);
  return fromSjis;
}

// Converts `in`; on an invalid or unmappable sequence calls onBad(inPtr, inLeft, out) which
// must advance the input and may append a substitute. Returns false if onBad gives up.
template <typename OnBad>
bool Convert(Iconv& cv, QByteArrayView in, QByteArray& out, OnBad onBad) {
  // iconv takes a non-const char** for its input and only reads through it.
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = static_cast<size_t>(in.size());
  char buf[4096];
  while (inLeft > 0) {
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    size_t r = iconv(cv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    // iconv advances outPtr even when it fails, so the output converted before an error is kept.
    out.append(buf, static_cast<qsizetype>(outPtr - buf));
    if (r == static_cast<size_t>(-1)) {
      // E2BIG only means the 4096-byte buffer is full, so the loop drains it and goes on. Other
      // errors are an invalid sequence or one cut at the end, and these go to onBad, which must
      // advance inPtr or the loop never ends.
      if (errno == E2BIG) continue;
      if (!onBad(inPtr, inLeft, out)) return false;
      iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return true;
}

}  // namespace

QString FromCp932(QByteArrayView bytes) {
  Iconv& cv = Converter(false);
  if (!cv.valid()) return QString::fromLatin1(bytes);
  QByteArray utf8;
  // A double-byte CP932 character (2 bytes) usually becomes 3 UTF-8 bytes, hence the factor of
  // 1.5.
  utf8.reserve(bytes.size() * 3 / 2);
  // Each bad byte is skipped on its own, so a two-byte invalid sequence yields two U+FFFD.
  Convert(cv, bytes, utf8, [](char*& p, size_t& left, QByteArray& out) {
    ++p;  // skip one byte of an invalid sequence
    --left;
    out.append("\xEF\xBF\xBD");
    return true;
  });
  return QString::fromUtf8(utf8);
}

QByteArrayView Cp932Prefix(QByteArrayView bytes, qsizetype width) {
  auto lead = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  };
  // A negative width gives an empty prefix, and a width beyond the data is cut to its size.
  const qsizetype limit = std::clamp<qsizetype>(width, 0, bytes.size());
  qsizetype end = 0;
  while (end < limit) {
    // The trail byte is not checked. For example, with "A", 0x82, 0xA0 and width 2, end becomes 1,
    // the lead at 1 makes next 3, which is past 2, so only "A" is kept.
    const qsizetype next = end + (lead(bytes[end]) ? 2 : 1);
    if (next > limit) break;
    end = next;
  }
  return bytes.first(end);
}

QString FromCp932Cut(QByteArrayView bytes) {
  // a lead byte without its second byte at the end is left out
  return FromCp932(Cp932Prefix(bytes, bytes.size()));
}

QByteArray Cp932ToUtf8(QByteArrayView bytes) {
  Iconv& cv = Converter(false);
  if (!cv.valid()) return bytes.toByteArray();
  QByteArray utf8;
  utf8.reserve(bytes.size() * 3 / 2);
  Convert(cv, bytes, utf8, [](char*& p, size_t& left, QByteArray& out) {
    out.append(*p++);  // the invalid byte itself
    --left;
    return true;
  });
  return utf8;
}

std::optional<QString> DecodeStrict(const char* charset, QByteArrayView bytes) {
  // CP932 reuses the cached per-thread converter; any other charset opens its own descriptor,
  // closed when `own` leaves scope.
  const bool cp932 = qstrcmp(charset, "CP932") == 0;
  std::optional<Iconv> own;
  if (!cp932) own.emplace("UTF-8", charset);
  Iconv& cv = cp932 ? Converter(false) : *own;
  if (!cv.valid()) return std::nullopt;
  QByteArray utf8;
  utf8.reserve(bytes.size() * 3 / 2);
  // onBad returns false, so any invalid, unmappable or truncated sequence fails the whole decode.
  if (!Convert(cv, bytes, utf8, [](char*&, size_t&, QByteArray&) { return false; }))
    return std::nullopt;
  return QString::fromUtf8(utf8);
}

std::optional<QByteArray> ToCp932(QStringView text) {
  Iconv& cv = Converter(true);
  if (!cv.valid()) return std::nullopt;
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  out.reserve(utf8.size());
  if (!Convert(cv, utf8, out, [](char*&, size_t&, QByteArray&) { return false; }))
    return std::nullopt;
  return out;
}

QByteArray ToCp932Lossy(QStringView text) {
  Iconv& cv = Converter(true);
  const QByteArray utf8 = text.toUtf8();
  // Without a converter, the UTF-8 bytes are returned unchanged.
  if (!cv.valid()) return utf8;
  QByteArray out;
  Convert(cv, utf8, out, [](char*& p, size_t& left, QByteArray& o) {
    // skip one whole UTF-8 character
    size_t n = 1;
    while (n < left && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
    // The lead byte and its following continuation bytes are skipped together, so "é" (C3 A9)
    // gives one '?'.
    p += n;
    left -= n;
    o.append('?');
    return true;
  });
  return out;
}

bool HasUtf8Bom(QByteArrayView bytes) { return bytes.startsWith(Utf8Bom()); }

QByteArrayView Utf8Bom() { return QByteArrayView(kUtf8Bom, 3); }

FileEncoding DetectFileEncoding(QByteArrayView bytes) {
  if (HasUtf8Bom(bytes)) return FileEncoding::Utf8Bom;
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  // ASCII bytes read the same in CP932 and UTF-8, so such a file needs no BOM.
  if (ascii) return FileEncoding::Cp932;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // hasError is only set once the decoder has run, which is why the unused result is still
  // computed.
  const QString decoded = utf8(bytes);  // decoding happens on conversion
  return utf8.hasError() ? FileEncoding::Cp932 : FileEncoding::Utf8;
}

QString DecodeFileText(QByteArrayView bytes) {
  switch (DetectFileEncoding(bytes)) {
    case FileEncoding::Utf8Bom:
      return QString::fromUtf8(bytes.sliced(3));
    case FileEncoding::Utf8:
      return QString::fromUtf8(bytes);
    case FileEncoding::Cp932:
      break;
  }
  return FromCp932(bytes);
}

QByteArray EncodeFileText(QStringView text) {
  if (auto cp932 = ToCp932(text)) return *cp932;
  // This is also the result when the CP932 converter cannot be opened.
  return Utf8Bom().toByteArray() + text.toUtf8();
}

bool ShiftJisHolds(QStringView text) {
  const std::optional<QByteArray> bytes = ToCp932(text);
  // Both reads must match: first back through CP932, then below through strict Shift_JIS on the
  // same bytes.
  if (!bytes || FromCp932(*bytes) != text) return false;
  Iconv& cv = FromShiftJis();
  if (!cv.valid()) return false;
  QByteArray utf8;
  const bool decoded =
      Convert(cv, *bytes, utf8, [](char*&, size_t&, QByteArray&) { return false; });
  return decoded && QString::fromUtf8(utf8) == text;
}

}  // namespace qrv::text
