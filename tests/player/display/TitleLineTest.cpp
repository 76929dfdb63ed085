// The title line: fits test, line 1 substitutions, scroll steps by "JSPD", the pass counter,
// the endless gradient band and the standard mode's phases.
#include <gtest/gtest.h>

#include "PanelFixture.h"

namespace qrv::display {
namespace {

class TitleLine : public test::PanelFixture {
 protected:
  TitleLine() {
    panel.InfoLineSet(1, QStringLiteral("RUREzavazLiteVer1.64"));
    panel.InfoLineSet(2, QStringLiteral("MIDI/WAVE/AVI/MP3PLAYER"));
  }
  TitleTrack track{0, 1, QStringLiteral("/music/Song.mp3"), 2};
};

TEST_F(TitleLine, ScrollStepFollowsTheInterval) {
  for (const auto& [interval, step] : {std::pair{1, 5}, std::pair{100, 4}, std::pair{300, 3},
                                       std::pair{500, 2}, std::pair{1000, 1}, std::pair{250, 0}}) {
    settings.titleInterval = static_cast<std::int16_t>(interval);
    panel.title.PosX = 100;
    EXPECT_EQ(panel.TitleTick(track), interval);
    EXPECT_EQ(panel.title.PosX, 100 - step) << interval;
  }
}

TEST_F(TitleLine, ATitleAsWideAsTheBoxDoesNotFit) {
  panel.TitleTick(track);
  const int spriteWidth = panel.Tensou().P6[0].width();
  ASSERT_GT(spriteWidth, 0);
  boxes[player::Control::p2]->SizeSet(QSize(spriteWidth, 11));
  panel.TitleTick(track);
  EXPECT_EQ(panel.title.fits, 0);
  boxes[player::Control::p2]->SizeSet(QSize(spriteWidth + 1, 11));
  panel.TitleTick(track);
  EXPECT_EQ(panel.title.fits, 1);
}

TEST_F(TitleLine, LineOneSubstitutions) {
  // play list: entry number and file name, fitting or not
  panel.TitleTick({1, 3, QStringLiteral("/music/Song.mp3"), 1});
  EXPECT_EQ(panel.InfoLine(1), "3.[/music/Song.mp3]");
  // single file that does not fit: the bare name once the title has left the box
  boxes[player::Control::p2]->SizeSet(QSize(20, 11));
  panel.InfoLineSet(1, QStringLiteral("[/music/Song.mp3]"));
  panel.TitleTick(track);
  panel.TitleTick(track);
  EXPECT_EQ(panel.InfoLine(1), "[/music/Song.mp3]");
  panel.title.passCounter = 1;
  panel.TitleTick(track);
  EXPECT_EQ(panel.InfoLine(1), "[Song.mp3]");
}

TEST_F(TitleLine, AudioCdShowsTheVersionAndLineTwo) {
  panel.InfoLineSet(1, QStringLiteral(" CD-DA "));
  panel.TitleTick({2, 1, QString(), 6});
  EXPECT_EQ(panel.InfoLine(1), "RUREzavazLiteVer1.64");
  const QString shown = QStringLiteral("RUREzavazLiteVer1.64 MIDI/WAVE/AVI/MP3PLAYER   ");
  EXPECT_EQ(panel.Tensou().P6[0].width(), panel.Tensou().sMOJI.Extent(shown).width());
}

TEST_F(TitleLine, MpegTitlesCarryAllFourLines) {
  panel.InfoLineSet(3, QStringLiteral("three"));
  panel.InfoLineSet(4, QStringLiteral("four"));
  panel.TitleTick({0, 1, QStringLiteral("/a.mp3"), 1});
  const QString shown = panel.InfoLine(1) + " " + panel.InfoLine(2) + " three four";
  EXPECT_EQ(panel.Tensou().P6[0].width(), panel.Tensou().sMOJI.Extent(shown).width());
}

// The lines belong to the file that was current when they were set: once another file is
// current without a new start, the title shows that file's play-command texts, never a mix.
TEST_F(TitleLine, LinesOfAnotherFileAreNotShown) {
  struct Case {
    const char* owner;  // the file the lines were set for
    TitleTrack now;     // the current entry at the tick
    const char* shown;  // the title text drawn
  };
  for (const Case& c : {
           Case{"/m/t2.mp3", {1, 1, QStringLiteral("/m/t1.mp3"), 1}, "1.[/m/t1.mp3]   "},
           Case{"/m/t2.mp3", {1, 2, QStringLiteral("/m/t2.mp3"), 1}, "2.[/m/t2.mp3] Two x y"},
           Case{"/m/t1.mp3", {0, 1, QStringLiteral("/m/t2.mp3"), 3}, "[/m/t2.mp3]    "},
           Case{"", {1, 1, QStringLiteral("/m/t1.mp3"), 1}, "1.[/m/t1.mp3] Two x y"},
       }) {
    panel.InfoLineSet(1, QStringLiteral("[/m/t2.mp3]"));
    panel.InfoLineSet(2, QStringLiteral("Two"));
    panel.InfoLineSet(3, QStringLiteral("x"));
    panel.InfoLineSet(4, QStringLiteral("y"));
    panel.InfoLinesFileSet(QString::fromUtf8(c.owner));
    panel.TitleTick(c.now);
    EXPECT_EQ(panel.Tensou().sMOJI.caption, QString::fromUtf8(c.shown)) << c.owner;
    panel.TitleTick(c.now);  // and it stays so
    EXPECT_EQ(panel.Tensou().sMOJI.caption, QString::fromUtf8(c.shown)) << c.owner;
  }
}

TEST_F(TitleLine, ShortTitleLeavesOnceThenRestsAtTheLeftEdge) {
  settings.titleInterval = 1;  // 5 pixels a tick
  panel.InfoLineSet(2, QString());
  const TitleTrack none{0, 1, QString(), 0};
  int ticks = 0;
  while (panel.title.passCounter == 0 && ticks < 500) {
    panel.TitleTick(none);
    ++ticks;
  }
  ASSERT_EQ(panel.title.passCounter, 1);
  EXPECT_EQ(panel.title.PosX, boxes[player::Control::p2]->width());  // enters again from the right
  for (int i = 0; i < 100; ++i) panel.TitleTick(none);
  EXPECT_EQ(panel.title.PosX, 0);
  EXPECT_EQ(panel.title.passCounter, 1);
  EXPECT_EQ(panel.title.PosY, 0);
}

TEST_F(TitleLine, LongPlainTitleRunsOutAndReenters) {
  settings.titleInterval = 1;
  panel.InfoLineSet(2, QString(60, u'W'));
  int passes = 0;
  for (int i = 0; i < 1000 && passes < 2; ++i) {
    panel.TitleTick(track);
    passes = panel.title.passCounter;
  }
  EXPECT_EQ(panel.title.passCounter, 2);
  EXPECT_EQ(panel.title.fits, 0);
}

TEST_F(TitleLine, LongGradientTitleIsAnEndlessBand) {
  settings.gradientText = 1;
  panel.InfoLineSet(2, QString(60, u'W'));
  panel.TitleTick(track);
  const int spriteWidth = panel.Tensou().P6[0].width();
  ASSERT_GT(spriteWidth, boxes[player::Control::p2]->width());
  panel.title.PosX = -(spriteWidth - 2);
  panel.TitleTick(track);  // 3 pixels on: one whole sprite width, back to 0
  EXPECT_EQ(panel.title.PosX, 0);
  EXPECT_EQ(panel.title.passCounter, 0);
  // the band covers the box: gradient glyph pixels all along it
  int lit = 0;
  for (int x = 0; x < boxes[player::Control::p2]->width(); ++x) {
    for (int y = 0; y < boxes[player::Control::p2]->height(); ++y)
      lit += qBlue(test::At(*boxes[player::Control::p2], x, y)) == 255;
  }
  EXPECT_GT(lit, 100);
}

TEST_F(TitleLine, ShortGradientTitleIsCutOutOfTheFace) {
  settings.gradientText = 1;
  panel.InfoLineSet(1, QStringLiteral("ab"));
  panel.InfoLineSet(2, QString());
  const TitleTrack plain{0, 1, QStringLiteral("/x"), 3};
  panel.title.PosX = 10;
  panel.TitleTick(plain);
  panel.TitleTick(plain);
  ASSERT_EQ(panel.title.fits, 1);
  // left of the sprite the face shows; inside, glyph pixels carry table colours
  EXPECT_TRUE(ShowsFaceAt(*boxes[player::Control::p2], 0, 5));
  int glyph = 0;
  for (int x = panel.title.PosX; x < boxes[player::Control::p2]->width(); ++x) {
    for (int y = 0; y < boxes[player::Control::p2]->height(); ++y) {
      const QRgb c = test::At(*boxes[player::Control::p2], x, y);
      if (!ShowsFaceAt(*boxes[player::Control::p2], x, y)) {
        EXPECT_EQ(qGreen(c), 0);
        EXPECT_EQ(qBlue(c), 255);
        ++glyph;
      }
    }
  }
  EXPECT_GT(glyph, 10);
}

TEST_F(TitleLine, StandardModeShowsTheLinesInTurn) {
  settings.titleMode = 0;
  settings.rainbowAnalyzer = 1;
  settings.analyzerColorStart = forms::Rgb(0, 0, 255);
  settings.analyzerColorEnd = forms::Rgb(255, 255, 255);
  const std::vector<std::int16_t> phases{1, 3, 4, 5, 0, 1};
  for (std::int16_t expected : phases) {
    EXPECT_EQ(panel.TitleTick(track), 3000);
    EXPECT_EQ(panel.title.phase, expected);
  }
  EXPECT_EQ(settings.rainbowAnalyzer, 0);  // phase 0 rebuilt the analyzer gradient
  EXPECT_EQ(panel.analyzerTable, GradientTable(forms::Rgb(0, 0, 255), forms::Rgb(255, 255, 255)));
  panel.title.phase = 2;  // not a phase: nothing happens
  EXPECT_EQ(panel.TitleTick(track), 3000);
  EXPECT_EQ(panel.title.phase, 2);
}

}  // namespace
}  // namespace qrv::display
