/*
 * Checks the CP932 conversions and the file-text rules built on them. Text that maps is written as
 * plain CP932, and text that does not is written as UTF-8 with a byte-order mark. Reading accepts
 * CP932, UTF-8 and UTF-8 with the mark, and detection looks at every byte to tell which. Broken
 * input decodes without failing, and NulTrim cuts both strings and bytes at the first NUL.
 */
#include <gtest/gtest.h>

#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"

using namespace qrv::text;

TEST(CodePage, Cp932RoundTripKeepsJapaneseAndWindowsCharacters) {
  // "①" and "～" exist in CP932 but not in plain Shift_JIS
  const QString text = QStringLiteral("再生リスト①～ＭＳ Ｐゴシック");
  const auto bytes = ToCp932(text);
  ASSERT_TRUE(bytes.has_value());
  // The leading bytes are pinned, so an encoder that round-trips through some other mapping would
  // not pass.
  EXPECT_EQ(QByteArray("\x8D\xC4\x90\xB6", 4), bytes->left(4));
  EXPECT_EQ(text, FromCp932(*bytes));
}

TEST(CodePage, UnmappableTextIsWrittenAsUtf8WithBom) {
  const QString text = QStringLiteral("Ωmega 한국어");
  // One character with no CP932 form makes the whole text fall back to UTF-8 with the mark.
  EXPECT_FALSE(ToCp932(QStringLiteral("한")).has_value());
  const QByteArray file = EncodeFileText(text);
  EXPECT_TRUE(HasUtf8Bom(file));
  EXPECT_EQ(text, DecodeFileText(file));
}

TEST(CodePage, FileTextDecodingAcceptsEveryForm) {
  const QString text = QStringLiteral("歌詞 abc");
  EXPECT_EQ(text, DecodeFileText(*ToCp932(text)));
  EXPECT_EQ(text, DecodeFileText(text.toUtf8()));
  EXPECT_EQ(text, DecodeFileText(QByteArray("\xEF\xBB\xBF") + text.toUtf8()));
  // Text that maps fully is written as CP932 with no mark.
  EXPECT_EQ(*ToCp932(text), EncodeFileText(text));
}

// Pure ASCII counts as CP932, and one invalid byte at the end turns otherwise valid UTF-8 into
// CP932.
TEST(CodePage, FileEncodingIsDetectedFromTheWholeFile) {
  const struct {
    QByteArray bytes;
    FileEncoding expected;
  } cases[] = {
      {QByteArray("plain ascii\r\n"), FileEncoding::Cp932},
      {QByteArray("\xEF\xBB\xBF") + QStringLiteral("歌詞").toUtf8(), FileEncoding::Utf8Bom},
      {QStringLiteral("歌詞").toUtf8(), FileEncoding::Utf8},
      {*ToCp932(QStringLiteral("歌詞")), FileEncoding::Cp932},
      {QStringLiteral("歌詞").toUtf8() + "\x80", FileEncoding::Cp932},  // not valid UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(c.expected, DetectFileEncoding(c.bytes));
  }
}

// An invalid byte is copied through unchanged between the converted characters.
TEST(CodePage, Cp932ToUtf8CarriesInvalidBytesOver) {
  const QByteArray bytes = *ToCp932(QStringLiteral("歌")) + "\x80" + *ToCp932(QStringLiteral("詞"));
  EXPECT_EQ(QStringLiteral("歌").toUtf8() + "\x80" + QStringLiteral("詞").toUtf8(),
            Cp932ToUtf8(bytes));
}

TEST(CodePage, BrokenBytesNeverFail) {
  // The length of 5 keeps the embedded NUL and the bytes after it.
  const QByteArray junk("\x81\xFF\x00\xA0\x82", 5);
  EXPECT_FALSE(FromCp932(junk).isEmpty());
  // An unmappable character becomes a single question mark.
  EXPECT_EQ(QByteArray("a?b"), ToCp932Lossy(QStringLiteral("a한b")));
}

TEST(NulTrim, CutsAtFirstNul) {
  // The explicit length of 7 keeps the NUL inside the string.
  EXPECT_EQ(QStringLiteral("abc"), NulTrim(QString::fromUtf16(u"abc\0def", 7)));
  EXPECT_EQ(QStringLiteral("abc"), NulTrim(QStringLiteral("abc")));
  // A leading NUL gives an empty result.
  EXPECT_EQ(QByteArray(""), NulTrim(QByteArrayView("\0x", 2)));
}
