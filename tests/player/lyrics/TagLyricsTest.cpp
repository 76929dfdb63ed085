// Lyrics from tags read into the timed-lyrics reader: synced lines by their times, unsynced
// text as lines without times.
#include <gtest/gtest.h>

#include "player/lyrics/TagLyrics.h"

namespace qrv::mediakm {
namespace {

// Synced lines win over the unsynced text. Each time becomes a "[mm:ss.cc]" stamp, and 100 minutes
// comes out as the largest stamp the format holds, 99:59.99. A line body that looks like a stamp
// follows the real stamp unchanged.
TEST(TagLyrics, SyncedLinesAreFoundByTheirTimes) {
  tags::TagRecord record;
  record.lyrics = QStringLiteral("unsynced text is not used beside synced lines");
  record.synced = {{1000, QStringLiteral("一行目")},
                   {2500, QStringLiteral("[not a stamp]")},
                   {4000, QString()},
                   {100 * 60'000, QStringLiteral("past the last stamp")}};
  EXPECT_EQ(TagLyricsText(record).toStdString(),
            "[00:01.00]一行目\n[00:02.50][not a stamp]\n[00:04.00]\n[99:59.99]past the last stamp");
  lyrics::LyricsText text;
  ASSERT_TRUE(TagLyricsLoad(text, record));
  // At zero seconds no stamp has been reached yet, because the first line starts at one second, so
  // no line is current.
  EXPECT_EQ(text.Lookup(0).current.toStdString(), "");
  EXPECT_EQ(text.Lookup(1).current.toStdString(), "一行目");
  // At three seconds the 2.5-second line is current, which shows that its bracketed body was read
  // as text and not as a second stamp.
  EXPECT_EQ(text.Lookup(3).current.toStdString(), "[not a stamp]");
  EXPECT_TRUE(text.untimedLines().isEmpty());
}

TEST(TagLyrics, UnsyncedTextBecomesLinesWithoutTimes) {
  tags::TagRecord record;
  // CR LF, a lone CR and a lone LF all split lines. The empty line between "third" and "fifth" is
  // dropped. The stamp-like line comes back with a leading space, so it stays untimed.
  record.lyrics = QStringLiteral("first\r\n[00:01]looks like a stamp\rthird\n\nfifth");
  lyrics::LyricsText text;
  ASSERT_TRUE(TagLyricsLoad(text, record));
  EXPECT_TRUE(text.lyricTimes().isEmpty());
  EXPECT_EQ(text.untimedLines(),
            (QStringList{"first", " [00:01]looks like a stamp", "third", "fifth"}));
}

TEST(TagLyrics, NoLyricsLeaveTheReaderAsItWas) {
  lyrics::LyricsText text;
  text.LoadBytes("[00:01]kept");
  // A null text and a text of only spaces and line breaks both count as no lyrics. Either one
  // gives an empty text, and the load reports false without touching the reader.
  for (const QString& blank : {QString(), QStringLiteral(" \n\r\n ")}) {
    tags::TagRecord record;
    record.lyrics = blank;
    EXPECT_TRUE(TagLyricsText(record).isEmpty());
    EXPECT_FALSE(TagLyricsLoad(text, record));
  }
  EXPECT_EQ(text.Lookup(1).current.toStdString(), "kept");
}

}  // namespace
}  // namespace qrv::mediakm
