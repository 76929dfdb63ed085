// Reads outside text of unknown encoding: mark, UTF-16 by its NULs, UTF-8, detector, CP932.
#include "platform/text/OutsideText.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "platform/text/CharsetGuess.h"
#include "platform/text/CodePage.h"
#include "platform/text/StrictDecode.h"

namespace qrv::text {
namespace {

bool IsAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

bool IsStrictUtf8(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(bytes);  // decoding happens on conversion
  return !utf8.hasError();
}

// UTF-16 by where its zero bytes lie: ASCII little-endian has them at odd offsets.
OutsideEncoding Utf16ByZeros(QByteArrayView bytes) {
  qsizetype even = 0;
  qsizetype odd = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) (i % 2 ? odd : even) += bytes[i] == '\0';
  return odd >= even ? OutsideEncoding::Utf16Le : OutsideEncoding::Utf16Be;
}

// What marks bytes as CP932 Japanese.
enum class Cp932Mark {
  LowLead,        // a double-byte character with a lead byte of 0x81-0x9F: every kana, Japanese
                  // punctuation mark and the common kanji; EUC-JP and Latin-1 never have one
  HalfWidthPair,  // two half-width katakana in a row
};

bool HasCp932Mark(QByteArrayView bytes, Cp932Mark mark) {
  bool halfWidthBefore = false;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const bool halfWidth = b >= 0xA1 && b <= 0xDF;
    if (mark == Cp932Mark::HalfWidthPair && halfWidth && halfWidthBefore) return true;
    halfWidthBefore = halfWidth;
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    if (!lead) continue;
    if (mark == Cp932Mark::LowLead && b <= 0x9F) return true;
    ++i;  // the trail byte
  }
  return false;
}

bool HasKana(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; });
}

bool HasKanji(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF; });
}

// Valid CP932 with `mark`; a lead byte left alone at the end (a text cut by a fixed-width field)
// does not count against it.
bool LooksCp932(QByteArrayView bytes, Cp932Mark mark) {
  const QByteArrayView whole = Cp932Prefix(bytes, bytes.size());
  return whole.size() + 1 >= bytes.size() && HasCp932Mark(whole, mark) &&
         DecodeStrict("CP932", whole).has_value();
}

// Valid EUC-JP holding kana (or, with `kanjiAlone`, at least kanji).
bool LooksEucJp(QByteArrayView bytes, bool kanjiAlone) {
  const std::optional<QString> euc = DecodeStrict("EUC-JP", bytes);
  return euc && (HasKana(*euc) || (kanjiAlone && HasKanji(*euc)));
}

// Short texts the detector cannot judge. EUC-JP kana look like half-width katakana in CP932 and
// half-width katakana like kanji in EUC-JP, so the plainer sign is asked for first.
std::optional<OutsideEncoding> PlainlyJapanese(QByteArrayView bytes) {
  if (LooksCp932(bytes, Cp932Mark::LowLead)) return OutsideEncoding::Cp932;
  if (LooksEucJp(bytes, false)) return OutsideEncoding::EucJp;
  if (LooksCp932(bytes, Cp932Mark::HalfWidthPair)) return OutsideEncoding::Cp932;
  if (LooksEucJp(bytes, true)) return OutsideEncoding::EucJp;
  return std::nullopt;
}

// The detector's answer among the encodings we read; nullopt for anything else.
std::optional<OutsideEncoding> JapaneseGuess(const QByteArray& guess, QByteArrayView bytes) {
  if (guess == "SHIFT_JIS" || guess == "CP932" || guess == "WINDOWS-31J") {
    if (DecodeStrict("CP932", bytes)) return OutsideEncoding::Cp932;
  } else if (guess == "EUC-JP") {
    if (DecodeStrict("EUC-JP", bytes)) return OutsideEncoding::EucJp;
  } else if (guess == "UTF-16LE") {
    return OutsideEncoding::Utf16Le;
  } else if (guess == "UTF-16BE" || guess == "UTF-16") {
    return OutsideEncoding::Utf16Be;
  }
  return std::nullopt;
}

bool EuropeanGuess(const QByteArray& guess) {
  return guess.startsWith("ISO-8859-") || guess.startsWith("WINDOWS-125") ||
         guess.startsWith("MAC-") || guess.startsWith("IBM") || guess == "ASCII";
}

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian) {
  QStringDecoder decoder(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                         QStringDecoder::Flag::Stateless);
  return decoder.decode(bytes);
}

}  // namespace

OutsideEncoding DetectOutsideEncoding(QByteArrayView bytes) {
  if (HasUtf8Bom(bytes)) return OutsideEncoding::Utf8;
  if (bytes.startsWith("\xFF\xFE")) return OutsideEncoding::Utf16Le;
  if (bytes.startsWith("\xFE\xFF")) return OutsideEncoding::Utf16Be;
  if (bytes.contains('\0')) return Utf16ByZeros(bytes);
  if (IsAscii(bytes)) return OutsideEncoding::Ascii;
  if (IsStrictUtf8(bytes)) return OutsideEncoding::Utf8;
  // the common case is decided without the detector, which is then never loaded for it
  if (LooksCp932(bytes, Cp932Mark::LowLead)) return OutsideEncoding::Cp932;
  const QByteArray guess = CharsetGuess(bytes);
  if (const std::optional<OutsideEncoding> japanese = JapaneseGuess(guess, bytes)) return *japanese;
  if (const std::optional<OutsideEncoding> japanese = PlainlyJapanese(bytes)) return *japanese;
  if (EuropeanGuess(guess)) return OutsideEncoding::Latin1;
  return OutsideEncoding::Cp932;
}

std::optional<OutsideEncoding> MislabelledEncoding(QByteArrayView bytes) {
  if (IsAscii(bytes)) return std::nullopt;
  if (IsStrictUtf8(bytes)) return OutsideEncoding::Utf8;
  if (LooksCp932(bytes, Cp932Mark::LowLead)) return OutsideEncoding::Cp932;
  const std::optional<OutsideEncoding> guessed = JapaneseGuess(CharsetGuess(bytes), bytes);
  if (guessed == OutsideEncoding::Cp932 || guessed == OutsideEncoding::EucJp) return guessed;
  return PlainlyJapanese(bytes);
}

QString DecodeUndeclared(QByteArrayView bytes) {
  return DecodeAs(bytes, DetectOutsideEncoding(bytes));
}

QString DecodeAs(QByteArrayView bytes, OutsideEncoding encoding) {
  switch (encoding) {
    case OutsideEncoding::Ascii:
    case OutsideEncoding::Latin1:
      return QString::fromLatin1(bytes);
    case OutsideEncoding::Utf8:
      return QString::fromUtf8(HasUtf8Bom(bytes) ? bytes.sliced(3) : bytes);
    case OutsideEncoding::Utf16Le:
      return DecodeUtf16(bytes.startsWith("\xFF\xFE") ? bytes.sliced(2) : bytes, false);
    case OutsideEncoding::Utf16Be:
      return DecodeUtf16(bytes.startsWith("\xFE\xFF") ? bytes.sliced(2) : bytes, true);
    case OutsideEncoding::EucJp:
      if (std::optional<QString> euc = DecodeStrict("EUC-JP", bytes)) return *euc;
      break;
    case OutsideEncoding::Cp932:
      break;
  }
  return FromCp932(bytes);
}

}  // namespace qrv::text
