// The reader of outside text: the same text in every encoding, short fields, broken bytes, and
// when the detector library is loaded.
#include <gtest/gtest.h>

#include <QStringEncoder>
#include <cstdlib>

#include "platform/text/CharsetGuess.h"
#include "platform/text/CodePage.h"
#include "platform/text/OutsideText.h"
#include "support/text/Iconv.h"

using namespace qrv::text;

namespace {

const QString kLyrics = QStringLiteral(
    "[ti:夜空のうた]\r\n[00:01.00]君の名前を呼んだ\r\n[00:05.50]夜空に星が光る ♪\r\n"
    "[00:12.25]明日へ歩いていこう\r\n");

}  // namespace

TEST(OutsideText, TheSameJapaneseLyricsReadAlikeInEveryEncoding) {
  const QByteArray utf16le = QStringEncoder(QStringEncoder::Utf16LE).encode(kLyrics);
  const QByteArray utf16be = QStringEncoder(QStringEncoder::Utf16BE).encode(kLyrics);
  const struct {
    const char* name;
    QByteArray bytes;
    OutsideEncoding expected;
  } cases[] = {
      {"UTF-8", kLyrics.toUtf8(), OutsideEncoding::Utf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + kLyrics.toUtf8(), OutsideEncoding::Utf8},
      {"UTF-16LE", utf16le, OutsideEncoding::Utf16Le},
      {"UTF-16LE with BOM", "\xFF\xFE" + utf16le, OutsideEncoding::Utf16Le},
      {"UTF-16BE", utf16be, OutsideEncoding::Utf16Be},
      {"UTF-16BE with BOM", "\xFE\xFF" + utf16be, OutsideEncoding::Utf16Be},
      {"CP932", *ToCp932(kLyrics), OutsideEncoding::Cp932},
      {"EUC-JP", qrv::test::Iconv("EUC-JP", kLyrics), OutsideEncoding::EucJp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, DetectOutsideEncoding(c.bytes));
    EXPECT_EQ(kLyrics, DecodeUndeclared(c.bytes));
  }
}

// Tag fields and one-line names: too short for the detector, often labelled Latin-1.
TEST(OutsideText, ShortFieldsReadAsTheirWriterMeantThem) {
  const struct {
    QByteArray bytes;
    QString expected;
  } cases[] = {
      {*ToCp932(u"さくら"), QStringLiteral("さくら")},
      {*ToCp932(u"東京事変"), QStringLiteral("東京事変")},
      {*ToCp932(u"ｶﾗｵｹ 歌詞"), QStringLiteral("ｶﾗｵｹ 歌詞")},
      {qrv::test::Iconv("EUC-JP", QStringLiteral("さくら")), QStringLiteral("さくら")},
      {qrv::test::Iconv("EUC-JP", QStringLiteral("東京事変")), QStringLiteral("東京事変")},
      {QByteArray("Beyonc\xE9 caf\xE9"), QStringLiteral("Beyoncé café")},
      {QByteArray("\xC7"
                  "a \xE9t\xE9 tr\xE8s dur"),
       QStringLiteral("Ça été très dur")},
      {QStringLiteral("Ça été").toUtf8(), QStringLiteral("Ça été")},
      {QByteArray("plain ascii"), QStringLiteral("plain ascii")},
      {QByteArray(), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
    EXPECT_EQ(c.expected, DecodeUndeclared(c.bytes));
  }
}

TEST(OutsideText, BrokenBytesBecomeReplacementCharactersNotLostText) {
  // a CP932 text cut inside its last character, and a stray UTF-16 half
  const QByteArray cut = ToCp932(u"歌詞です")->chopped(1);
  const QString cp932 = DecodeUndeclared(cut);
  EXPECT_TRUE(cp932.startsWith(QStringLiteral("歌詞で"))) << cp932.toStdString();
  EXPECT_FALSE(DecodeUndeclared(QByteArray("a\0b\0c", 5)).isEmpty());
  EXPECT_EQ(QStringLiteral("\uFFFD"), DecodeUndeclared(QByteArray("\x81")));
}

// The detector library is opened only for a text that needs it, so a program that reads plain,
// UTF-8 and CP932 texts never maps it. Each case runs in a fresh process.
TEST(OutsideText, TheDetectorIsLoadedOnlyWhenAGuessIsNeeded) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto loadedAfter = [](const QByteArray& bytes) {
    DecodeUndeclared(bytes);
    std::_Exit(CharsetDetectorLoaded() ? 1 : 0);
  };
  for (const QByteArray& bytes :
       {QByteArray("ascii"), QStringLiteral("歌詞").toUtf8(), *ToCp932(kLyrics)}) {
    EXPECT_EXIT(loadedAfter(bytes), testing::ExitedWithCode(0), "") << bytes.toHex().toStdString();
  }
  EXPECT_EXIT(loadedAfter(qrv::test::Iconv("EUC-JP", kLyrics)), testing::ExitedWithCode(1), "");
}
