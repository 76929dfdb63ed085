// Gradient text of the time and frame-rate boxes, the column reveal, the wipe and the plain
// track counters: which pixels change and which table colour each row takes.
#include <gtest/gtest.h>

#include <cmath>

#include "PanelFixture.h"

namespace qrv::display {
namespace {

using forms::PictureBox;
using test::At;
using test::FaceColor;

class GradientText : public test::PanelFixture {
 protected:
  GradientText() { settings.gradientText = 1; }

  // Checks that every pixel of `box` shows the face or the colour `rowColor(y)`; returns how
  // many show the colour.
  template <typename RowColor>
  int TextPixels(const forms::PictureBox& box, RowColor rowColor) {
    int text = 0;
    for (int y = 0; y < box.height(); ++y) {
      for (int x = 0; x < box.width(); ++x) {
        if (ShowsFaceAt(box, x, y)) continue;
        EXPECT_EQ(At(box, x, y), rowColor(y)) << "pixel " << x << "," << y;
        ++text;
      }
    }
    return text;
  }

  // Leftmost column of `box` that does not show the face, or -1.
  int FirstTextColumn(const forms::PictureBox& box) {
    for (int x = 0; x < box.width(); ++x) {
      for (int y = 0; y < box.height(); ++y) {
        if (!ShowsFaceAt(box, x, y)) return x;
      }
    }
    return -1;
  }
};

TEST_F(GradientText, RowsTakeTableEntriesByBoxHeight) {
  // 15 rows use entries 0, 17, ..., 238; 16 rows use 0, 16, ..., 240
  for (const auto& [height, step] : {std::pair{15, 17}, std::pair{16, 16}}) {
    boxes[player::Control::Ptime]->SizeSet(QSize(40, height));
    panel.Tensou().TIM.SizeSet(QSize(40, height));
    panel.GradTextDraw(GradMember::ElapsedTime, QStringLiteral("88:88"));
    const int pixels = TextPixels(*boxes[player::Control::Ptime],
                                  [s = step](int y) { return qRgb(s * y, 0, 255); });
    EXPECT_GT(pixels, 20) << height;
  }
}

TEST_F(GradientText, BlackTextColourUsesTheFixedRamps) {
  settings.textColor = 0;
  panel.infoTable.fill(forms::Rgb(1, 2, 3));  // not used while the text colour is black
  panel.Tensou().TIM.SizeSet(boxes[player::Control::Ptime]->size());
  panel.GradTextDraw(GradMember::ElapsedTime, QStringLiteral("12:34"));
  EXPECT_GT(TextPixels(*boxes[player::Control::Ptime],
                       [](int y) { return qRgb(255, 255, std::min(19 * y, 255)); }),
            20);

  panel.Tensou().P4.SizeSet(boxes[player::Control::Pselect]->size());
  panel.GradTextDraw(GradMember::FrameRate, QStringLiteral("45/s"));
  EXPECT_GT(TextPixels(*boxes[player::Control::Pselect],
                       [](int y) { return qRgb(std::min(19 * y, 255), 255, 255); }),
            20);
}

TEST_F(GradientText, FrameRateIsPaddedToFourCharactersOnlyInGradientMode) {
  panel.Tensou().P4.SizeSet(boxes[player::Control::Pselect]->size());
  const int space = QFontMetrics(Font()).horizontalAdvance(u' ');
  panel.FrameRateShow(7);
  EXPECT_GE(FirstTextColumn(*boxes[player::Control::Pselect]), space);  // " 7/s"

  settings.gradientText = 0;
  panel.FrameRateShow(7);
  EXPECT_LT(FirstTextColumn(*boxes[player::Control::Pselect]),
            space);  // "7/s" in the plain text colour
}

TEST_F(GradientText, TimeShowReplacesTheEarlierText) {
  panel.Tensou().PALL.SizeSet(boxes[player::Control::PAllselect]->size());
  panel.TimeShow(GradMember::TotalTime, QStringLiteral("88:88"));
  panel.TimeShow(GradMember::TotalTime, ANIMESYON::TimeText(4, 5));
  EXPECT_EQ(ANIMESYON::TimeText(4, 5), " 4:05");
  EXPECT_EQ(ANIMESYON::TimeText(12, 30), "12:30");
  // only the new text remains: its first column is the blank's width to the right
  EXPECT_GE(FirstTextColumn(*boxes[player::Control::PAllselect]), 1);
}

TEST_F(GradientText, RevealPrintsIntoTheBufferAtTheTargetSize) {
  forms::PictureBox& target = *boxes[player::Control::PTRC1];
  target.Image().fill(qRgb(1, 1, 1));
  panel.RevealDraw(target, panel.Tensou().PTRAC[0], QStringLiteral("  7"), 255);
  EXPECT_EQ(panel.Tensou().PTRAC[0].size(), target.size());
  RevealsEnd();
  const int step = 26;  // 255 / 10 = 25.5, halves to even
  EXPECT_GT(TextPixels(target, [step](int y) { return qRgb(step * y, 0, 255); }), 5);

  // without the restore flag the earlier picture stays under the text
  target.Image().fill(qRgb(1, 1, 1));
  panel.RevealDraw(target, panel.Tensou().PTRAC[0], QStringLiteral("  7"), 0);
  RevealsEnd();
  EXPECT_EQ(At(target, 0, 0), qRgb(1, 1, 1));
}

TEST_F(GradientText, WipeRestoresTheCleanFace) {
  forms::PictureBox& title = *boxes[player::Control::p2];
  title.Image().fill(qRgb(0, 0, 0));
  panel.WipeRestore(title);
  for (int y = 0; y < title.height(); ++y) {
    for (int x = 0; x < title.width(); ++x) ASSERT_TRUE(ShowsFaceAt(title, x, y)) << x << "," << y;
  }
}

TEST_F(GradientText, CountersAreRevealedOrDrawnPlain) {
  panel.TrackCountersDraw(ANIMESYON::CounterText(3), ANIMESYON::CounterText(12), 0);
  RevealsEnd();
  EXPECT_EQ(ANIMESYON::CounterText(3), "  3");
  EXPECT_EQ(ANIMESYON::CounterText(12), " 12");
  EXPECT_EQ(ANIMESYON::CounterText(123), "123");
  const int step1 = 26;
  EXPECT_GT(TextPixels(*boxes[player::Control::PTRC1],
                       [step1](int y) { return qRgb(step1 * y, 0, 255); }),
            5);

  settings.gradientText = 0;
  panel.TrackCountersDraw(QStringLiteral("  3"), QStringLiteral(" 12"), 255);
  // plain text in the text colour: no table colours any more
  for (const forms::PictureBox* box :
       {boxes[player::Control::PTRC1], boxes[player::Control::PTRC2]}) {
    int text = 0;
    for (int y = 0; y < box->height(); ++y) {
      for (int x = 0; x < box->width(); ++x) {
        if (ShowsFaceAt(*box, x, y)) continue;
        EXPECT_NE(qGreen(At(*box, x, y)), 0);
        ++text;
      }
    }
    EXPECT_GT(text, 5);
  }
}

// The reveal sweeps on a timer, one column per tick: the call returns at once, each step adds
// the next column of the pass (0, 3, 6, ..., then 1, 4, ..., then 2, 5, ...), and the last step
// leaves the whole text.
TEST_F(GradientText, RevealSweepsOneColumnPerStepInThreePasses) {
  forms::PictureBox& title = *boxes[player::Control::p2];
  const PictureBox& printed = panel.Tensou().P5;
  panel.RevealDraw(title, panel.Tensou().P5, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), 255);
  ASSERT_TRUE(panel.Reveals().Running(title));
  const auto textIn = [&](int x) {
    for (int y = 0; y < title.height(); ++y) {
      if ((printed.Image().pixel(x, y) & 0xFFFFFFu) == 0) return true;
    }
    return false;
  };
  const auto shownIn = [&](int x) {
    for (int y = 0; y < title.height(); ++y) {
      if (!ShowsFaceAt(title, x, y)) return true;
    }
    return false;
  };
  std::vector<int> order;
  for (int pass = 0; pass < 3; ++pass) {
    for (int x = pass; x < title.width(); x += 3) order.push_back(x);
  }
  for (int x = 0; x < title.width(); ++x) ASSERT_FALSE(shownIn(x)) << "before the first step";
  for (std::size_t step = 1; step <= order.size(); ++step) {
    panel.Reveals().Step();
    std::vector<bool> drawn(static_cast<std::size_t>(title.width()), false);
    for (std::size_t i = 0; i < step; ++i) drawn[static_cast<std::size_t>(order[i])] = true;
    for (int x = 0; x < title.width(); ++x) {
      ASSERT_EQ(shownIn(x), drawn[static_cast<std::size_t>(x)] && textIn(x))
          << "column " << x << " after step " << step;
    }
  }
  EXPECT_FALSE(panel.Reveals().Running());
  const int step = 23;  // 255 / 11 = 23.2
  EXPECT_GT(TextPixels(title, [step](int y) { return qRgb(step * y, 0, 255); }), 100);
}

// A newer reveal, a wipe or a repaint of the same box ends the unfinished reveal first: the
// box ends as if each had been drawn whole, one after the other.
TEST_F(GradientText, AnUnfinishedRevealIsEndedBeforeTheBoxIsDrawnAgain) {
  forms::PictureBox& box = *boxes[player::Control::PTRC1];
  forms::PictureBox& buffer = panel.Tensou().PTRAC[0];
  const auto reveal = [&](const char* text, std::int32_t restore, bool whole) {
    panel.RevealDraw(box, buffer, QString::fromLatin1(text), restore);
    if (whole) {
      panel.Reveals().Finish(box);
    } else {
      panel.Reveals().Step();
      panel.Reveals().Step();
    }
  };
  for (const std::int32_t restore : {0, 255}) {
    reveal("  1", 255, true);
    reveal("  8", restore, true);
    const QImage oneAfterTheOther = box.Image().copy();
    reveal("  1", 255, false);
    reveal("  8", restore, false);
    RevealsEnd();
    EXPECT_EQ(box.Image(), oneAfterTheOther) << restore;
  }
  reveal("888", 255, false);
  panel.WipeRestore(box);
  RevealsEnd();
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) ASSERT_TRUE(ShowsFaceAt(box, x, y)) << x << "," << y;
  }
}

// Checks that the sprite buffers hold `text`: the mask black on white without grey edges, the
// sprite in `tableColor(index)` per row where the mask is black. Returns the glyph pixels.
template <typename TableColor>
int SpriteMatches(const TENSOU& t, const QString& text, TableColor tableColor) {
  const QSize extent = t.sMOJI.Extent(text);
  EXPECT_EQ(t.P6[0].size(), extent);
  EXPECT_EQ(t.P6[1].size(), extent);
  if (t.P6[0].size() != extent || t.P6[1].size() != extent) return 0;
  const int step = static_cast<int>(std::nearbyint(255.0 / extent.height()));
  int glyph = 0;
  for (int y = 0; y < extent.height(); ++y) {
    for (int x = 0; x < extent.width(); ++x) {
      const bool masked = At(t.P6[1], x, y) == qRgb(0, 0, 0);
      EXPECT_TRUE(masked || At(t.P6[1], x, y) == qRgb(255, 255, 255));  // no grey edges
      const QRgb glyphColor = step * y <= 255 ? tableColor(step * y) : qRgb(0, 0, 0);
      EXPECT_EQ(At(t.P6[0], x, y), masked ? glyphColor : qRgb(0, 0, 0));
      glyph += masked;
    }
  }
  return glyph;
}

TEST_F(GradientText, SpriteAndMaskMatch) {
  const QString text = QStringLiteral("[song.mp3] Title");
  panel.SpriteBuild(text);
  EXPECT_GT(SpriteMatches(panel.Tensou(), text, [](int k) { return qRgb(k, 0, 255); }), 50);
}

// The title line asks for the same sprite on every tick; a new table, font or text, or a buffer
// changed by someone else, must still give the right sprite.
TEST_F(GradientText, SpriteFollowsItsTextTableFontAndBuffers) {
  const QString text = QStringLiteral("[song.mp3] Title");
  TENSOU& t = panel.Tensou();
  panel.SpriteBuild(text);
  panel.SpriteBuild(text);
  EXPECT_GT(SpriteMatches(t, text, [](int k) { return qRgb(k, 0, 255); }), 50);

  panel.infoTable.fill(forms::Rgb(0, 255, 0));
  panel.SpriteBuild(text);
  EXPECT_GT(SpriteMatches(t, text, [](int) { return qRgb(0, 255, 0); }), 50);

  t.P6[0].Image().fill(qRgb(9, 9, 9));
  t.P6[1].Image().fill(qRgb(0, 0, 0));
  panel.SpriteBuild(text);
  EXPECT_GT(SpriteMatches(t, text, [](int) { return qRgb(0, 255, 0); }), 50);

  QFont larger = Font();
  larger.setPixelSize(16);
  t.TitleFontSet(larger);
  panel.SpriteBuild(text);
  EXPECT_GT(SpriteMatches(t, text, [](int) { return qRgb(0, 255, 0); }), 50);

  const QString other = QStringLiteral("[other.mp3]");
  panel.SpriteBuild(other);
  EXPECT_GT(SpriteMatches(t, other, [](int) { return qRgb(0, 255, 0); }), 20);
}

}  // namespace
}  // namespace qrv::display
