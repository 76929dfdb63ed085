// Synced ".lrc" lyrics: every shape of the form reads to the same lines and times, in every
// encoding, and the player's lookup follows them.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "platform/lyrics/LrcLyrics.h"
#include "platform/lyrics/TimedLyrics.h"
#include "platform/text/CodePage.h"
#include "support/TempDir.h"

namespace qrv::lyrics {
namespace {

// The header comes back as title, artist, album and author in that order, whatever order or case
// the tags take in the file, trimmed of blanks; the length tag is not part of it.
const QStringList kHeader{"夜空のうた", "歌い手", "アルバム", "作った人"};
// Times are in milliseconds: a stamp [00:12.25] gives 12 × 1000 + 25 × 10 = 12250, and a stamp
// with no text still makes a line.
const QList<TimedLine> kLines{{1000, "君の名前を呼んだ"},
                              {5500, "夜空に星が光る"},
                              {9000, ""},  // a pause
                              {12250, "明日へ歩いていこう"},
                              {20000, "君の名前を呼んだ"}};

const QString kPlain = QStringLiteral(
    "[ti:夜空のうた]\n[ar:歌い手]\n[al:アルバム]\n[by:作った人]\n[length:00:25]\n"
    "[00:01.00]君の名前を呼んだ\n[00:05.50]夜空に星が光る\n[00:09.00]\n"
    "[00:12.25]明日へ歩いていこう\n[00:20.00]君の名前を呼んだ\n");

TEST(LrcLyrics, EveryShapeReadsToTheSameLinesAndTimes) {
  const struct {
    const char* shape;
    QString content;
  } cases[] = {
      {"plain", kPlain},
      {"CR LF line ends, blanks around",
       QString(kPlain).replace(QStringLiteral("\n"), QStringLiteral("  \r\n"))},
      {"colon before the hundredths",
       QString(kPlain).replace(QStringLiteral("[00:05.50]"), QStringLiteral("[00:05:50]"))},
      {"one and three fraction digits",
       QString(kPlain)
           .replace(QStringLiteral("[00:05.50]"), QStringLiteral("[00:05.5]"))
           .replace(QStringLiteral("[00:12.25]"), QStringLiteral("[00:12.250]"))},
      {"header tags in another order and case",
       QStringLiteral("[BY:作った人]\n[al:アルバム]\n[Ar:歌い手]\n[ti: 夜空のうた ]\n") +
           kPlain.section(u'\n', 5)},
      {"lines out of order",
       QStringLiteral("[ti:夜空のうた]\n[ar:歌い手]\n[al:アルバム]\n[by:作った人]\n"
                      "[00:20.00]君の名前を呼んだ\n[00:09.00]\n[00:12.25]明日へ歩いていこう\n"
                      "[00:01.00]君の名前を呼んだ\n[00:05.50]夜空に星が光る\n")},
      {"several stamps on one line",
       QStringLiteral("[ti:夜空のうた]\n[ar:歌い手]\n[al:アルバム]\n[by:作った人]\n"
                      "[00:01.00][00:20.00]君の名前を呼んだ\n[00:05.50]夜空に星が光る\n"
                      "[00:09.00]\n[00:12.25]明日へ歩いていこう\n")},
      {"positive offset: shown earlier",
       QStringLiteral("[ti:夜空のうた]\n[ar:歌い手]\n[al:アルバム]\n[by:作った人]\n[offset:+500]\n"
                      "[00:01.50]君の名前を呼んだ\n[00:06.00]夜空に星が光る\n[00:09.50]\n"
                      "[00:12.75]明日へ歩いていこう\n[00:20.50]君の名前を呼んだ\n")},
      {"negative offset: shown later",
       QStringLiteral("[offset:-250]\n[ti:夜空のうた]\n[ar:歌い手]\n[al:アルバム]\n[by:作った人]\n"
                      "[00:00.75]君の名前を呼んだ\n[00:05.25]夜空に星が光る\n[00:08.75]\n"
                      "[00:12.00]明日へ歩いていこう\n[00:19.75]君の名前を呼んだ\n")},
      {"enhanced word stamps",
       QStringLiteral("[ti:夜空のうた]\n[ar:歌い手]\n[al:アルバム]\n[by:作った人]\n"
                      "[00:01.00]<00:01.00>君の<00:01.40>名前を<00:02.10>呼んだ\n"
                      "[00:05.50]<00:05.50>夜空に<00:06.00>星が<00:06.50>光る<00:07.00>\n"
                      "[00:09.00]\n[00:12.25]明日へ歩いていこう\n"
                      "[00:20.00]<00:20.00>君の名前を呼んだ\n")},
      {"lines without a stamp and unknown tags left out",
       QStringLiteral(
           "some words\n[ti:夜空のうた]\n[ar:歌い手]\n[re:a tool]\n[al:アルバム]\n"
           "[by:作った人]\n[00:01.00]君の名前を呼んだ\n[xx:yy]\n[00:05.50]夜空に星が光る\n"
           "[00:09.00]\n\n[00:12.25]明日へ歩いていこう\n[00:20.00]君の名前を呼んだ")},
  };
  // Each shape must give exactly kHeader and kLines: stamps out of order are sorted by time, a
  // line with two stamps yields one line per stamp, an offset of +500 takes 500 ms off each time
  // (1500 becomes 1000) while -250 adds 250, and the angle-bracket word stamps are cut from the
  // text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    const LrcText lrc = LrcParse(c.content);
    EXPECT_EQ(kHeader, lrc.header);
    EXPECT_EQ(kLines, lrc.lines);
  }
}

// Whole-second stamps give whole seconds (01:02 is 62000 ms), minutes may pass 59 (100:00 is
// 6000000 ms), and the offset tag acts on every line, even those above it.
TEST(LrcLyrics, WholeSecondsLongTracksAndBrokenTags) {
  const LrcText lrc = LrcParse(
      u"[00:03]three\n[01:02]sixty-two\n[100:00]long\n[offset:+5000]\n[00:01]before zero\n"
      "[00:02]\n[00:04][chorus] kept as text\n[00:4x]not a stamp\n[00:07.5 no end");
  // the offset pulls the first lines back to the start, never before it; they keep file order
  const QList<TimedLine> expected{
      {0, "three"},         {0, "before zero"}, {0, ""}, {0, "[chorus] kept as text"},
      {57000, "sixty-two"}, {5995000, "long"}};
  // The four lines at 1 to 4 seconds all fall below zero after the 5000 ms offset and are held at
  // 0; [00:4x] and the unclosed [00:07.5 make no line, and a bracketed word after a stamp stays in
  // the text.
  EXPECT_EQ(expected, lrc.lines);
  // With no ti, ar, al or by tag the header stays empty.
  EXPECT_TRUE(lrc.header.isEmpty());
  // an absurd offset is held at a day
  EXPECT_EQ((QList<TimedLine>{{86400000 + 1000, "x"}}),
            LrcParse(u"[offset:-99999999999999999]\n[00:01]x").lines);
}

TEST(LrcLyrics, LoadedFromAFileInAnyEncodingTheLookupFollowsIt) {
  test::TempHome home;
  const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE).encode(kPlain);
  // UTF-8 without a mark, code page 932 under an upper-case extension, and UTF-16LE with and
  // without its FF FE mark must all decode to kPlain.
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"a.lrc", kPlain.toUtf8()},
      {"b.LRC", *text::ToCp932(kPlain)},
      {"c.lrc", "\xFF\xFE" + utf16},
      {"d.lrc", utf16},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    LyricsText lyrics;
    ASSERT_TRUE(lyrics.Load(home.write(QString::fromLatin1(f.name), f.bytes)));
    // lyricTimes are whole seconds with the milliseconds cut off: 5500 becomes 5 and 12250 becomes
    // 12.
    EXPECT_EQ((QList<int>{1, 5, 9, 12, 20}), lyrics.lyricTimes());
    // Position 6 falls between the lines at 5 and 9, so the one at 5 is current.
    EXPECT_EQ(QStringLiteral("夜空に星が光る"), lyrics.Lookup(6).current);
    EXPECT_EQ(QString(), lyrics.Lookup(10).current);  // the pause
    EXPECT_EQ(QStringLiteral("明日へ歩いていこう"), lyrics.Lookup(10).plus1);
    // Past the last line, at 20, that line stays current.
    EXPECT_EQ(QStringLiteral("君の名前を呼んだ"), lyrics.Lookup(25).current);
  }
}

TEST(LrcLyrics, SeveralLinesInOneSecondAreAllKept) {
  LyricsText lyrics;
  lyrics.LoadLrcBytes("[00:01.10]a\n[00:01.60]b\n[00:02.00]c\n");
  // 1100 and 1600 ms both cut down to second 1, and neither is dropped as a duplicate.
  EXPECT_EQ((QList<int>{1, 1, 2}), lyrics.lyricTimes());
  EXPECT_EQ(QStringLiteral("b"), lyrics.Lookup(1).current);  // the last line of that second
  EXPECT_EQ(QStringLiteral("a"), lyrics.Lookup(1).minus1);
}

}  // namespace
}  // namespace qrv::lyrics
