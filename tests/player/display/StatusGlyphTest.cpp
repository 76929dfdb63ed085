// The play-state glyph: its pixels per state and the blink of the JYOUT tick.
#include <gtest/gtest.h>

#include <set>

#include "PanelFixture.h"

namespace qrv::display {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Rows 0..7 of a right-pointing triangle from column `left` to left + ends[y].
Pixels Triangle(int left) {
  // ends[y] is the last column offset of row y, so rows are 2, 3, 4, 5, 4, 3 and 2 pixels wide,
  // and row 7 has a single pixel at left.
  const int ends[8] = {1, 2, 3, 4, 3, 2, 1, 0};
  Pixels p;
  for (int y = 0; y < 8; ++y) {
    for (int x = left; x <= left + ends[y]; ++x) p.insert({x, y});
  }
  return p;
}

Pixels Rect(int x0, int x1, int y0, int y1) {
  Pixels p;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) p.insert({x, y});
  }
  return p;
}

Pixels Join(Pixels a, const Pixels& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// A dot at (1, 2), a bar in column 1 over rows 4 to 7, and a triangle from column 4.
Pixels Intro() { return Join({{1, 2}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}, Triangle(4)); }

class StatusGlyph : public test::PanelFixture {
 protected:
  // The glyph pixels that lie inside the 10 x 7 box.
  static Pixels Visible(const Pixels& all) {
    // The jyou box is 10 x 7, so row 7 of every glyph and any column from 10 on are clipped away.
    Pixels p;
    for (const auto& xy : all) {
      if (xy.first < 10 && xy.second < 7) p.insert(xy);
    }
    return p;
  }
  Pixels Lit() {
    Pixels p;
    // Every pixel not in the glyph colour must still show the face, so a draw also restores the
    // background it does not cover.
    for (int y = 0; y < boxes[player::Control::jyou]->height(); ++y) {
      for (int x = 0; x < boxes[player::Control::jyou]->width(); ++x) {
        if (test::At(*boxes[player::Control::jyou], x, y) == qRgb(0, 255, 0)) {
          p.insert({x, y});
        } else {
          EXPECT_TRUE(ShowsFaceAt(*boxes[player::Control::jyou], x, y));
        }
      }
    }
    return p;
  }
};

TEST_F(StatusGlyph, PixelsPerState) {
  struct Case {
    std::int32_t state;
    std::int16_t intro;
    Pixels pixels;
  };
  // Intro mode 1 turns states 1 and 4 into the intro glyph, and state 5 shows it in either mode.
  // State 2 keeps its square, while states 6 and 0 light nothing.
  const std::vector<Case> cases{
      {1, 0, Triangle(0)},
      {2, 0, Rect(0, 7, 0, 7)},
      {3, 0, Join(Rect(1, 3, 0, 7), Rect(5, 7, 0, 7))},
      {4, 0, Join(Triangle(0), Triangle(5))},
      {5, 0, Intro()},
      {1, 1, Intro()},
      {4, 1, Intro()},
      {2, 1, Rect(0, 7, 0, 7)},
      {6, 0, {}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    settings.introMode = c.intro;
    panel.StatusGlyphDraw(*boxes[player::Control::jyou], forms::Rgb(0, 255, 0), c.state);
    EXPECT_EQ(Lit(), Visible(c.pixels)) << "state " << c.state << " intro " << c.intro;
  }
}

TEST_F(StatusGlyph, BlinkStartsOffAndStopsWhenTheSkinSaysSo) {
  skin.statusGlyphColor = forms::Rgb(0, 255, 0);
  // The blink starts off: the first tick leaves the box blank, the second draws the state 2 square
  // and the third blanks it again.
  panel.StatusGlyphTick(2);
  EXPECT_TRUE(Lit().empty());
  panel.StatusGlyphTick(2);
  EXPECT_EQ(Lit(), Visible(Rect(0, 7, 0, 7)));
  panel.StatusGlyphTick(2);
  EXPECT_TRUE(Lit().empty());

  // With statusBlinkOff set, two ticks leave a pre-filled pixel untouched, so the tick no longer
  // repaints the box at all.
  skin.statusBlinkOff = 1;
  boxes[player::Control::jyou]->Image().fill(qRgb(9, 9, 9));
  panel.StatusGlyphTick(1);
  panel.StatusGlyphTick(1);
  EXPECT_EQ(test::At(*boxes[player::Control::jyou], 0, 0), qRgb(9, 9, 9));
}

}  // namespace
}  // namespace qrv::display
