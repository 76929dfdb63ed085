// Colour tables: the two-colour gradient and the rainbow sweep against their formulas, the
// rainbow flags and the preview strip.
#include <gtest/gtest.h>

#include <cmath>

#include "PanelFixture.h"

namespace qrv::display {
namespace {

using forms::Rgb;

struct Rgb3 {
  int r, g, b;
};

Rgb3 Split(std::int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

// Entry i of a gradient: one step past the start per entry, limited to 0..255.
int Expected(int from, int to, int i) {
  const double step = (to - from) / 255.0;
  return std::clamp(static_cast<int>(std::lround(from + (i + 1) * step)), 0, 255);
}

TEST(GradientTable, EntriesFollowTheFormula) {
  struct Case {
    std::int32_t from, to;
  };
  for (const Case c :
       {Case{Rgb(0, 0, 0), Rgb(255, 255, 255)}, Case{Rgb(10, 200, 30), Rgb(250, 20, 90)},
        Case{Rgb(255, 0, 128), Rgb(0, 255, 128)}, Case{Rgb(7, 7, 7), Rgb(7, 7, 7)}}) {
    const ColorTable table = GradientTable(c.from, c.to);
    const Rgb3 a = Split(c.from);
    const Rgb3 b = Split(c.to);
    for (int i = 0; i < 256; ++i) {
      const Rgb3 e = Split(table[static_cast<std::size_t>(i)]);
      SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to << " entry " << i);
      // the running sum is single precision: allow the last bit of rounding
      EXPECT_NEAR(e.r, Expected(a.r, b.r, i), 1);
      EXPECT_NEAR(e.g, Expected(a.g, b.g, i), 1);
      EXPECT_NEAR(e.b, Expected(a.b, b.b, i), 1);
    }
  }
}

TEST(GradientTable, ExactEndsAndLimits) {
  const ColorTable up = GradientTable(Rgb(0, 255, 100), Rgb(255, 0, 100));
  EXPECT_EQ(up[0], Rgb(1, 254, 100));  // already one step past the start
  EXPECT_EQ(up[9], Rgb(10, 245, 100));
  EXPECT_EQ(up[254], Rgb(255, 0, 100));  // the end colour
  EXPECT_EQ(up[255], Rgb(255, 0, 100));  // one step beyond, limited; 0 stays 0
}

TEST(RainbowTable, EntriesAreEverySixthItemOfTheSweep) {
  // item n (from 1) of the six runs of 256
  const auto item = [](int n) {
    const int run = (n - 1) / 256;
    const int v = (n - 1) % 256;
    switch (run) {
      case 0:
        return Rgb(255, v, 0);
      case 1:
        return Rgb(255 - v, 255, 0);
      case 2:
        return Rgb(0, 255, v);
      case 3:
        return Rgb(0, 255 - v, 255);
      case 4:
        return Rgb(v, 0, 255);
      default:
        return Rgb(255, 0, 255 - v);
    }
  };
  const ColorTable table = RainbowTable();
  for (int i = 1; i <= 255; ++i)
    EXPECT_EQ(table[static_cast<std::size_t>(i - 1)], item(6 * i)) << i;
  EXPECT_EQ(table[0], Rgb(255, 5, 0));
  EXPECT_EQ(table[42], Rgb(254, 255, 0));
  EXPECT_EQ(table[254], Rgb(255, 0, 6));
  EXPECT_EQ(table[255], Rgb(255, 0, 0));
}

using ColorTablesBuild = test::PanelFixture;

TEST_F(ColorTablesBuild, BuildersFillTheirTargetAndSetTheRainbowFlags) {
  settings.rainbowAnalyzer = 1;
  settings.rainbowInfo = 1;
  panel.GradientBuild(Rgb(0, 0, 0), Rgb(255, 255, 255), kAnalyzerTable);
  EXPECT_EQ(settings.rainbowAnalyzer, 0);
  EXPECT_EQ(settings.rainbowInfo, 1);
  EXPECT_EQ(panel.analyzerTable, GradientTable(Rgb(0, 0, 0), Rgb(255, 255, 255)));

  panel.GradientBuild(Rgb(9, 9, 9), Rgb(99, 99, 99), kPreviewTable);
  EXPECT_EQ(panel.previewTable, GradientTable(Rgb(9, 9, 9), Rgb(99, 99, 99)));
  EXPECT_EQ(settings.rainbowInfo, 1);

  panel.GradientBuild(Rgb(1, 2, 3), Rgb(4, 5, 6), kInfoTable);
  EXPECT_EQ(settings.rainbowInfo, 0);
  panel.RainbowBuild(kInfoTable, nullptr, 0);
  EXPECT_EQ(settings.rainbowInfo, 1);
  EXPECT_EQ(panel.infoTable, RainbowTable());
  panel.RainbowBuild(kAnalyzerTable, nullptr, 1);
  EXPECT_EQ(settings.rainbowAnalyzer, 1);
  EXPECT_EQ(panel.analyzerTable, RainbowTable());
}

TEST_F(ColorTablesBuild, RainbowPreviewStripEndsInBlack) {
  forms::PictureBox preview(&window);
  preview.Place(QRect(0, 0, 260, 4));
  panel.RainbowBuild(kAnalyzerTable, &preview, 0);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(test::At(preview, 0, y), forms::FromColorRef(RainbowTable()[0]));
    EXPECT_EQ(test::At(preview, 100, y), forms::FromColorRef(RainbowTable()[100]));
    EXPECT_EQ(test::At(preview, 255, y), qRgb(0, 0, 0));
  }
  // a draw flag other than 0 leaves the preview alone
  forms::PictureBox untouched(&window);
  untouched.Place(QRect(0, 0, 10, 2));
  const QImage before = untouched.Image();
  panel.RainbowBuild(kInfoTable, &untouched, 7);
  EXPECT_EQ(untouched.Image(), before);
}

}  // namespace
}  // namespace qrv::display
