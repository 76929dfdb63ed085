// Timed lyrics: loading rules, lookups around a position, and the 8-bit record.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/lyrics/TimedLyrics.h"
#include "platform/text/CodePage.h"
#include "support/TempDir.h"

namespace qrv::lyrics {
namespace {

// Loads the text as UTF-8 bytes through LoadBytes, with no file involved.
LyricsText FromText(const QString& text) {
  LyricsText lyrics;
  lyrics.LoadBytes(text.toUtf8());
  return lyrics;
}

TEST(Lyrics, CurrentLineIsTheLastOneAtOrBeforeThePosition) {
  const LyricsText lyrics = FromText(QStringLiteral("[00:12]A\r\n[00:15]B\r\n"));
  struct Case {
    int position;
    QString current, plus1;
  };
  // A position equal to a line's time already shows that line (12 gives A, 15 gives B), and any
  // position past the last line keeps it current with nothing after it.
  for (const Case& c : {Case{13, "A", "B"}, Case{12, "A", "B"}, Case{15, "B", ""},
                        Case{16, "B", ""}, Case{9999, "B", ""}}) {
    const LyricsLines lines = lyrics.Lookup(c.position);
    EXPECT_EQ(lines.found, 1);
    EXPECT_EQ(lines.current, c.current) << c.position;
    EXPECT_EQ(lines.plus1, c.plus1) << c.position;
    EXPECT_EQ(lines.plus2, QString()) << c.position;
  }
}

TEST(Lyrics, BeforeTheFirstLineAndWithoutLinesEverythingIsBlank) {
  for (const LyricsText& lyrics :
       {FromText(QStringLiteral("[00:12]A\n")), FromText(QString()), LyricsText()}) {
    const LyricsLines lines = lyrics.Lookup(3);
    EXPECT_EQ(lines.found, 1);
    EXPECT_TRUE(lines.current.isEmpty() && lines.plus1.isEmpty() && lines.plus2.isEmpty() &&
                lines.minus1.isEmpty() && lines.minus2.isEmpty());
  }
}

TEST(Lyrics, NeighboursAroundTheCurrentLine) {
  const LyricsText lyrics =
      FromText(QStringLiteral("[00:01]a\n[00:02]b\n[00:03]c\n[00:04]d\n[00:05]e\n[00:06]f\n"));
  // At position 3 the two lines before and the two after c fill minus2 to plus2; at the ends the
  // missing neighbours are blank.
  const LyricsLines mid = lyrics.Lookup(3);
  EXPECT_EQ(mid.minus2, "a");
  EXPECT_EQ(mid.minus1, "b");
  EXPECT_EQ(mid.current, "c");
  EXPECT_EQ(mid.plus1, "d");
  EXPECT_EQ(mid.plus2, "e");
  const LyricsLines first = lyrics.Lookup(1);
  EXPECT_EQ(first.minus1, "");
  EXPECT_EQ(first.minus2, "");
  EXPECT_EQ(first.current, "a");
  const LyricsLines second = lyrics.Lookup(2);
  EXPECT_EQ(second.minus1, "a");
  EXPECT_EQ(second.minus2, "");
  const LyricsLines nextToLast = lyrics.Lookup(5);
  EXPECT_EQ(nextToLast.plus1, "f");
  EXPECT_EQ(nextToLast.plus2, "");
}

TEST(Lyrics, TagFormsAndUntimedLines) {
  const LyricsText lyrics = FromText(
      QStringLiteral("Title line\n   \n\n[01:05.50]sixty-five\n[02:00:99]other body\n  indented\n"
                     "[00:07]a]b\n"));
  // Lines without a stamp are kept as written, leading blanks included; empty and blank-only lines
  // are dropped.
  EXPECT_EQ(lyrics.untimedLines(), QStringList({"Title line", "  indented"}));
  // Times are whole seconds in file order, not sorted: 01:05.50 gives 65, and 02:00:99 with a
  // colon before the hundredths gives 120.
  EXPECT_EQ(lyrics.lyricTimes(), QList<int>({65, 120, 7}));
  // lyricTexts opens with /S/, ends with /E/, and prefixes each timed text with a three-digit
  // sequence number from 001.
  EXPECT_EQ(lyrics.lyricTexts(),
            QStringList({"/S/", "001sixty-five", "002other body", "003a]b", "/E/"}));
  EXPECT_EQ(lyrics.Lookup(65).current, "sixty-five");
}

TEST(Lyrics, BracketsInTheTextAreKeptWithEverythingAfterThem) {
  // the text runs to the end of the line, after either tag form
  const LyricsText lyrics = FromText(
      QStringLiteral("[00:01]ab]cdefghijklmn\n[00:02.50]]x]y[z]\n[00:03]]\n[00:04][00:05]w\n"));
  // Only the first stamp is read, so a second stamp such as [00:05] stays in the text, as do later
  // brackets.
  EXPECT_EQ(lyrics.lyricTexts(),
            QStringList({"/S/", "001ab]cdefghijklmn", "002]x]y[z]", "003]", "004[00:05]w", "/E/"}));
  EXPECT_EQ(lyrics.Lookup(2).current, "]x]y[z]");
}

TEST(Lyrics, DuplicateTimesBadTagsAndBadNumbersAreSkipped) {
  const LyricsText lyrics = FromText(QStringLiteral(
      "[00:01]one\n[00:01]dup\n[00:2]short tag\n[0x:03]bad minutes\n[00:zz]bad seconds\n"
      "[00:04.5]tag at 9\n[00:05]two\n"));
  // The second line at second 1 is dropped, [00:2] has one seconds digit, 0x and zz are no
  // numbers, and the nine-character [00:04.5] fits neither [mm:ss] nor [mm:ss.xx]; none becomes
  // untimed, and numbering goes on with 002.
  EXPECT_EQ(lyrics.lyricTexts(), QStringList({"/S/", "001one", "002two", "/E/"}));
  EXPECT_EQ(lyrics.lyricTimes(), QList<int>({1, 5}));
  EXPECT_TRUE(lyrics.untimedLines().isEmpty());
}

TEST(Lyrics, SequenceNumbersWrapAtThreeDigits) {
  // Line n is stamped at n seconds, written as n / 60 minutes and n % 60 seconds.
  QString text;
  for (int n = 1; n <= 1500; ++n)
    text += QStringLiteral("[%1:%2]line %3\n")
                .arg(n / 60, 2, 10, QLatin1Char('0'))
                .arg(n % 60, 2, 10, QLatin1Char('0'))
                .arg(n);
  const LyricsText lyrics = FromText(text);
  ASSERT_EQ(lyrics.lyricTimes().size(), 1500);
  EXPECT_EQ(lyrics.lyricTexts().at(1000), "000line 1000");
  EXPECT_EQ(lyrics.lyricTexts().at(1001), "001line 1001");
  EXPECT_EQ(lyrics.Lookup(1000).current, "line 1000");
  EXPECT_EQ(lyrics.Lookup(1000).plus1, "line 1001");
}

TEST(Lyrics, LoadsCp932AndUtf8FilesAndStartsAfresh) {
  test::TempHome home;
  const QString line = QStringLiteral("[00:03]さくら咲く");
  // The code page 932 file has CR LF line ends and the UTF-8 file starts with its mark.
  const QString cp932 = home.write("a.txt", *text::ToCp932(line + "\r\n[00:09]二番\r\n"));
  const QString utf8 = home.write("b.txt", "\xEF\xBB\xBF" + (line + "\n").toUtf8());
  LyricsText lyrics;
  ASSERT_TRUE(lyrics.Load(cp932));
  EXPECT_EQ(lyrics.Lookup(4).current, QStringLiteral("さくら咲く"));
  EXPECT_EQ(lyrics.Lookup(4).plus1, QStringLiteral("二番"));
  ASSERT_TRUE(lyrics.Load(utf8));
  // Loading again replaces the earlier lines, so position 10 shows the line at 3 rather than the
  // one at 9.
  EXPECT_EQ(lyrics.lyricTimes(), QList<int>({3}));
  EXPECT_EQ(lyrics.Lookup(10).current, QStringLiteral("さくら咲く"));
  // A missing file makes Load fail and leaves no lines behind.
  EXPECT_FALSE(lyrics.Load(home.file("missing.txt")));
  EXPECT_TRUE(lyrics.Lookup(10).current.isEmpty());
}

TEST(LyricsRecord, LayoutOfTheEightBitForm) {
  LyricsLines lines;
  lines.found = 1;
  lines.plus2 = "p2";
  lines.plus1 = "p1";
  lines.current = QStringLiteral("今");
  lines.minus1 = "m1";
  lines.minus2 = "m2";
  // The record is a 4-byte found count, then five 128-byte fields from plus2 to minus2 at offsets
  // 4, 132, 260, 388 and 516, each text in code page 932.
  const LyricsRecord r = LyricsRecordPack(lines);
  qint32 found = 0;
  std::memcpy(&found, r.data(), 4);
  EXPECT_EQ(found, 1);
  EXPECT_STREQ(r.data() + 4, "p2");
  EXPECT_STREQ(r.data() + 132, "p1");
  EXPECT_STREQ(r.data() + 260, "\x8D\xA1");  // CP932 of the current line
  EXPECT_STREQ(r.data() + 388, "m1");
  EXPECT_STREQ(r.data() + 516, "m2");
  const LyricsLines back = LyricsRecordUnpack(r);
  EXPECT_EQ(back.current, QStringLiteral("今"));
  EXPECT_EQ(back.minus2, "m2");
}

TEST(LyricsRecord, LongTextsAreCutAtACharacterBoundary) {
  LyricsLines lines;
  lines.current = QString(70, QChar(u'あ'));  // 140 bytes in CP932
  lines.plus1 = "x" + QString(70, QChar(u'あ'));
  // A field takes at most 128 bytes: 64 two-byte あ fill current exactly, while x plus 64 あ would
  // need 129, so plus1 stops after 63 and its last byte stays zero.
  const LyricsRecord r = LyricsRecordPack(lines);
  const LyricsLines back = LyricsRecordUnpack(r);
  EXPECT_EQ(back.current, QString(64, QChar(u'あ')));
  EXPECT_EQ(back.plus1, "x" + QString(63, QChar(u'あ')));  // 127 bytes, no half character
  EXPECT_EQ(r[4 + 128 + 127], '\0');
}

}  // namespace
}  // namespace qrv::lyrics
