// The lyrics window: the lines it shows around the play position, its header lines, the
// one-line style and its unloading.
#include <QFontMetrics>

#include "WindowsFixture.h"
#include "player/windows/docked/sKasiLines.h"
#include "support/TempDir.h"

using namespace qrv::player;
using qrv::test::Hue;
using qrv::test::HueCount;

namespace {

const QByteArray kLyrics =
    "Evening Song\r\n\r\nwords: someone\r\nmusic: another\r\n"
    "[00:03]one\r\n[00:05]two\r\n[00:07]three\r\n[00:09]four\r\n[00:11]five\r\n";

qrv::mediakm::LyricsLines Lines(const char* current, const char* plus1, const char* plus2) {
  qrv::mediakm::LyricsLines lines;
  lines.found = 1;
  lines.minus2 = QStringLiteral("m2");
  lines.minus1 = QStringLiteral("m1");
  lines.current = QString::fromUtf8(current);
  lines.plus1 = QString::fromUtf8(plus1);
  lines.plus2 = QString::fromUtf8(plus2);
  return lines;
}

}  // namespace

TEST(LyricsLines, CountsAndPlacesAroundTheCurrentLine) {
  const int counts[] = {0, 1, 2, 3, 4, 5, 5, 5};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(counts[n], sKasiLines::LineCount(n)) << n;
  const qrv::mediakm::LyricsLines lines = Lines("c", "p1", "p2");
  const struct {
    int count;
    QStringList texts;
    int current;  // index of the line in the first colour
  } cases[] = {
      {1, {"c"}, 0},
      {2, {"c", "p1"}, 0},
      {3, {"m1", "c", "p1"}, 1},
      {4, {"m1", "c", "p1", "p2"}, 1},
      {5, {"m2", "m1", "c", "p1", "p2"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    QStringList texts;
    int current = -1;
    for (const sKasiLines::Line& line : sKasiLines::LinesFor(lines, c.count)) {
      if (line.current) current = static_cast<int>(texts.size());
      texts << line.text;
    }
    EXPECT_EQ(c.texts, texts);
    EXPECT_EQ(c.current, current);
  }
}

TEST(LyricsLines, OneLineAddsTheNextLinesWhileTheyFit) {
  const auto fitsTen = [](const QString& t) { return t.size() <= 10; };
  EXPECT_EQ(QStringLiteral("ab  cd  ef"), sKasiLines::OneLine(Lines("ab", "cd", "ef"), fitsTen));
  EXPECT_EQ(QStringLiteral("abcd  efghi"),
            sKasiLines::OneLine(Lines("abcd", "efghi", "j"), fitsTen));
  // a current line wider than the area stays alone, to be cut at the edge
  EXPECT_EQ(QStringLiteral("abcdefghijk"),
            sKasiLines::OneLine(Lines("abcdefghijk", "x", "y"), fitsTen));
}

class LyricsWindowTest : public qrv::test::WindowsTest {
 protected:
  // A WAVE track with its lyrics file, read by the shared reader, lyrics available.
  void Track() {
    home.write(QStringLiteral("song.txt"), kLyrics);
    context.fileList.FileSet(0, home.file(QStringLiteral("song.wav")), 0);
    context.lyrics.Load(home.file(QStringLiteral("song.txt")));
    context.playback.lyricsAvailable = 1;
  }
  // The line height the skin's 9-point font gives.
  int SkinLineHeight() {
    QFont font = QApplication::font();
    font.setPointSize(9);
    return QFontMetrics(font).height();
  }
};

TEST_F(LyricsWindowTest, UnloadsWhenTheTrackHasNoLyricsFile) {
  Track();
  sKasi& window = Lyrics();
  window.show();
  ASSERT_TRUE(window.Loaded());
  context.fileList.FileSet(0, home.file(QStringLiteral("other.mid")), 0);  // the flag is still set
  window.Timer1Tick();
  EXPECT_FALSE(window.Loaded());
  EXPECT_FALSE(window.isVisible());
  window.show();  // shown again, it loads again, still without a frame
  EXPECT_TRUE(window.Loaded());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(LyricsWindowTest, HidesWhileNoLyricsAreAvailable) {
  Track();
  sKasi& window = Lyrics();
  window.show();
  context.playback.lyricsAvailable = 0;
  window.Timer1Tick();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.Loaded());
}

// The header shows once per track, for its first two seconds; the lyric lines after them.
TEST_F(LyricsWindowTest, HeaderLinesForTheFirstTwoSecondsThenTheLyrics) {
  Track();
  sKasi& window = Lyrics();
  window.show();
  const struct {
    std::int32_t position;
    QStringList shown;
  } steps[] = {
      {0, {"Evening Song", "words: someone"}},
      {2, {"Evening Song", "words: someone"}},
      {3, {"", "", "one", "two", "three"}},
      {6, {"", "one", "two", "three", "four"}},
      {1, {}},  // back at the start of the same track: no header again
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.position);
    context.playback.trackPosition = step.position;
    window.Timer1Tick();
    EXPECT_EQ(step.shown, window.ShownLines());
  }
  EXPECT_EQ(qrv::forms::Rgb(0, 255, 0), window.Color1());
  EXPECT_EQ(qrv::forms::Rgb(0, 0, 255), window.Color2());
}

// A ".lrc" file's header lines are its title, artist, album and author tags, in that order.
TEST(LyricsLines, LrcHeaderLinesAreItsTags) {
  const qrv::test::TempHome home;
  const QByteArray lrc = "[by:someone]\n[ar:Singer]\n[ti:Evening Song]\n[00:03]one\n";
  EXPECT_EQ((QStringList{"Evening Song", "Singer", "someone"}),
            sKasiLines::HeaderLines(home.write(QStringLiteral("a.LRC"), lrc)));
  // the same bytes in a ".txt" are lyrics lines in the older form: no header before them
  EXPECT_EQ(QStringList(), sKasiLines::HeaderLines(home.write(QStringLiteral("a.txt"), lrc)));
}

TEST_F(LyricsWindowTest, ThreeLinesWithTheCurrentOneInTheFirstColour) {
  const int h = SkinLineHeight();
  // red current line, blue neighbours, on a black picture
  SkinLook(kDockLyrics, QSize(200, 3 * h + 8), QRect(4, 4, 192, 3 * h), qrv::forms::Rgb(255, 0, 0),
           qrv::forms::Rgb(0, 0, 255));
  Track();
  sKasi& window = Lyrics();
  window.show();
  context.playback.trackPosition = 6;
  window.Timer1Tick();
  EXPECT_EQ((QStringList{"one", "two", "three"}), window.ShownLines());
  const QImage& area = window.Area().Image();
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    const QRect band(0, line * h, area.width(), h);
    EXPECT_EQ(line == 1, HueCount(area, band, Hue::Red) > 5);
    EXPECT_EQ(line != 1, HueCount(area, band, Hue::Blue) > 5);
  }
  // the same lines a second later are not drawn again
  window.Area().Image().fill(Qt::white);
  window.Timer1Tick();
  EXPECT_EQ(qRgb(255, 255, 255), window.Area().Image().pixel(1, 1) | 0xFF000000u);
}

TEST_F(LyricsWindowTest, OneLineStyleCutsALongCurrentLineAtTheEdge) {
  const int h = SkinLineHeight();
  SkinLook(kDockLyrics, QSize(64, 2 * h + 8), QRect(4, 4, 56, 2 * h), qrv::forms::Rgb(255, 0, 0),
           qrv::forms::Rgb(0, 0, 255));
  context.skin.dockLooks[kDockLyrics].displayStyle = 1;
  home.write(QStringLiteral("song.txt"), "[00:03]WWWWWWWWWWWWWWWWWWWW\r\n[00:05]next\r\n");
  context.fileList.FileSet(0, home.file(QStringLiteral("song.wav")), 0);
  context.lyrics.Load(home.file(QStringLiteral("song.txt")));
  context.playback.lyricsAvailable = 1;
  context.playback.trackPosition = 4;
  sKasi& window = Lyrics();
  window.show();
  window.Timer1Tick();
  EXPECT_EQ(QStringList{"WWWWWWWWWWWWWWWWWWWW"}, window.ShownLines());
  const QImage& area = window.Area().Image();
  EXPECT_GT(HueCount(area, QRect(area.width() - 4, 0, 4, h), Hue::Red), 0);  // up to the edge
  EXPECT_EQ(0, HueCount(area, QRect(0, h, area.width(), area.height() - h), Hue::Red));
}

TEST_F(LyricsWindowTest, AnMp3TakesItsLinesFromTheLibrary) {
  home.write(QStringLiteral("song.txt"), kLyrics);
  context.fileList.FileSet(0, home.file(QStringLiteral("song.mp3")), 0);
  context.playback.lyricsAvailable = 1;
  context.playback.trackPosition = 40;
  sKasi& window = Lyrics();
  window.show();
  mp3Lines = Lines("from the library", "p1", "p2");
  mp3Result = 1;
  window.Timer1Tick();
  EXPECT_EQ((QStringList{"m2", "m1", "from the library", "p1", "p2"}), window.ShownLines());
  mp3Result = 0;  // the library has no lines: the area is cleared
  window.Timer1Tick();
  EXPECT_TRUE(window.ShownLines().isEmpty());
}
