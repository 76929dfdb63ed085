// Skin buttons: colour variants and their limits, symbol shapes and drawing styles, the seek
// marker, and which effect numbers have a hover look.
#include <gtest/gtest.h>

#include <QLabel>

#include "PanelFixture.h"
#include "player/display/SkinButtons.h"

namespace qrv::display {
namespace {

using forms::Rgb;

// Variants 0 and 14 return the colour unchanged; the others add to or subtract from channels,
// clamped to 0..255. For example, variant 5 on (10, 20, 30) gives (210, 90, 100): red gains 200,
// green and blue gain 70. On (60, 200, 250) every channel caps at 255.
TEST(ColorVary, VariantsAndLimits) {
  struct Case {
    std::int32_t color;
    std::int16_t variant;
    std::int32_t expected;
  };
  const std::vector<Case> cases{
      {Rgb(230, 0, 100), 2, Rgb(255, 50, 150)},  // a channel never goes past 255
      {Rgb(51, 50, 200), 1, Rgb(1, 50, 150)},    // only channels over 50 lose 50
      {Rgb(71, 70, 255), 3, Rgb(1, 70, 185)},
      {Rgb(180, 179, 250), 4, Rgb(250, 179, 255)},
      {Rgb(10, 20, 30), 5, Rgb(210, 90, 100)},
      {Rgb(60, 200, 250), 5, Rgb(255, 255, 255)},
      {Rgb(10, 20, 200), 6, Rgb(80, 90, 255)},
      {Rgb(71, 71, 70), 7, Rgb(0, 1, 70)},
      {Rgb(100, 120, 0), 8, Rgb(100, 120, 200)},  // both below 129: 200
      {Rgb(130, 20, 0), 8, Rgb(130, 20, 208)},    // larger + 78
      {Rgb(210, 60, 9), 8, Rgb(140, 0, 250)},     // over 200: both lose 70, 250
      {Rgb(0, 150, 140), 9, Rgb(228, 150, 140)},
      {Rgb(220, 0, 255), 10, Rgb(170, 250, 205)},  // red and blue lose 50
      {Rgb(150, 150, 0), 11, Rgb(150, 150, 228)},
      {Rgb(0, 201, 10), 12, Rgb(250, 101, 0)},  // green and blue lose 100, limited at 0
      {Rgb(1, 2, 3), 13, Rgb(1, 200, 3)},
      {Rgb(1, 2, 3), 0, Rgb(1, 2, 3)},
      {Rgb(1, 2, 3), 14, Rgb(1, 2, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorVary(c.color, c.variant), c.expected) << "variant " << c.variant;
  }
}

// Paints `symbol` into a white box in style 32 and returns its picture: '#' edge colour,
// 'o' inside colour (variant 3), '.' untouched.
std::vector<std::string> Painted(Symbol symbol, std::int16_t size, int width = 12,
                                 int height = 10) {
  // Each pixel is matched exactly against the edge colour or variant 3. Anything else, the white
  // background included, counts as '.'.
  forms::PictureBox box;
  box.SizeSet(QSize(width, height));
  box.Image().fill(qRgb(255, 255, 255));
  const std::int32_t c = Rgb(200, 100, 100);
  SymbolPaint(symbol, kEffectSolidDark, box, c, size);
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const QRgb p = test::At(box, x, y);
      row += p == forms::FromColorRef(c)                 ? '#'
             : p == forms::FromColorRef(ColorVary(c, 3)) ? 'o'
                                                         : '.';
    }
    while (!row.empty() && row.back() == '.') row.pop_back();
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

using Rows = std::vector<std::string>;

TEST(SymbolPaint, Shapes) {
  // Play at size 0 is a single pixel and Stop is nothing. Minimise and Close still draw a 9 x 9
  // frame at size 0.
  EXPECT_EQ(Painted(Symbol::Play, 0), Rows({"#"}));
  EXPECT_EQ(Painted(Symbol::Stop, 0), Rows({}));
  // Play at size 6 has 7 rows, widening by one pixel a row to 4 and narrowing back. Only the edge
  // pixels take the colour, and the inside gets variant 3.
  EXPECT_EQ(Painted(Symbol::Play, 6), Rows({"#", "##", "#o#", "#oo#", "#o#", "##", "#"}));
  EXPECT_EQ(Painted(Symbol::Stop, 4), Rows({"####", "#oo#", "#oo#", "####"}));
  EXPECT_EQ(Painted(Symbol::Pause, 4), Rows({"###..###", "#o#..#o#", "#o#..#o#", "###..###"}));
  EXPECT_EQ(Painted(Symbol::FastForward, 4), Rows({"#.#", "####", "#o#o#", "####", "#.#"}));
  EXPECT_EQ(Painted(Symbol::Rewind, 4), Rows({"..#.#", ".####", "#o#o#", ".####", "..#.#"}));
  EXPECT_EQ(Painted(Symbol::SkipForward, 4), Rows({"#.##", "####", "#o##", "####", "#.##"}));
  EXPECT_EQ(Painted(Symbol::SkipBack, 4), Rows({"##..#", "##.##", "###o#", "##.##", "##..#"}));
  EXPECT_EQ(Painted(Symbol::Menu, 2), Rows({"####", "#oo#", "####"}));
  EXPECT_EQ(Painted(Symbol::Minimise, 0),
            Rows({"#########", "#oooo#oo#", "#oooo#oo#", "#oooo#oo#", "#oooo#oo#", "#oooo#oo#",
                  "#oooo#oo#", "#oooo#oo#", "#########"}));
  EXPECT_EQ(Painted(Symbol::Close, 0),
            Rows({"#########", "##ooooo##", "#o#ooo#o#", "#oo#o#oo#", "#ooo#ooo#", "#oo#o#oo#",
                  "#o#ooo#o#", "##ooooo##", "#########"}));
}

// Styles 30, 31 and 34 to 36 tint the pixel already on the face instead of using c. Styles 32 and
// 33 paint c around a variant 3 or 4 inside. Styles 37 and 45 outline in c and leave the inside as
// face. Pixel (5, 5) lies outside the 4 x 4 Stop square, so it must stay untouched.
TEST(SymbolPaint, StylesTintTheFaceOrPaintTheColour) {
  const QRgb face = qRgb(100, 150, 200);
  const std::int32_t c = Rgb(10, 20, 30);
  struct Case {
    std::int16_t effect;
    std::int32_t edge, inside;
  };
  // The face is turned into a colour value so that ColorVary can predict the tinted pixels.
  const std::int32_t existing = forms::ToColorRef(face);
  const std::vector<Case> cases{
      {30, ColorVary(existing, 2), ColorVary(existing, 2)},
      {31, ColorVary(existing, 1), ColorVary(existing, 1)},
      {32, c, ColorVary(c, 3)},
      {33, c, ColorVary(c, 4)},
      {34, ColorVary(existing, 11), ColorVary(existing, 8)},
      {35, ColorVary(existing, 12), ColorVary(existing, 9)},
      {36, ColorVary(existing, 13), ColorVary(existing, 10)},
      {37, c, existing},
      {45, c, existing},
  };
  for (const Case& k : cases) {
    forms::PictureBox box;
    box.SizeSet(QSize(6, 6));
    box.Image().fill(face);
    SymbolPaint(Symbol::Stop, k.effect, box, c, 4);
    EXPECT_EQ(forms::ToColorRef(test::At(box, 0, 0)), k.edge) << k.effect;
    EXPECT_EQ(forms::ToColorRef(test::At(box, 1, 1)), k.inside) << k.effect;
    EXPECT_EQ(test::At(box, 5, 5), face) << k.effect;
  }
}

// The mark spans columns 3 to 7, centred on the first argument 5. It fills rows 0 to 6, with whole
// rows at 0 and 4 and uprights at 3, 5 and 7; row 7 stays blank.
TEST(SeekMarkDraw, OpenBoxWithCentreLineDownToTheLastRow) {
  forms::PictureBox box;
  box.SizeSet(QSize(12, 8));
  box.Image().fill(qRgb(0, 0, 0));
  SeekMarkDraw(5, box, 4, 6, Rgb(255, 255, 255));
  Rows rows;
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 12; ++x) row += test::At(box, x, y) != qRgb(0, 0, 0) ? '#' : '.';
    rows.push_back(row);
  }
  EXPECT_EQ(rows, Rows({"...#####....", "...#.#.#....", "...#.#.#....", "...#.#.#....",
                        "...#####....", "...#.#.#....", "...#.#.#....", "............"}));
}

class Buttons : public test::PanelFixture {
 protected:
  // The painter works over the skin, the settings and the panel's Tensou pictures, so the CTB and
  // CTBB pictures set below are the ones it shows.
  Buttons() : painter(skin, settings, panel.Tensou()) {
    for (std::size_t i = 0; i < 10; ++i) {
      const player::Control control = player::layout::kButtonControls[i];
      const auto& place = player::layout::Row(control);
      buttons[control] = Box(control);
      // Skin rectangles take top before left, unlike QRect. Only the first eight entries get a
      // rectangle and a symbol size.
      if (i < 8) skin.buttonRects[i] = {place.top, place.left, place.width, place.height};
      if (i < 8) skin.symbolSizes[i] = 8;
    }
    skin.exitRect = {8, 271, 7, 8};
    skin.resizeRect = {8, 264, 7, 8};
    // The menu caption is a child of button 7, so it moves and hides with that button.
    fiLE = new QLabel(QStringLiteral("File"), buttons.Button(7));
    buttons.fiLE = fiLE;
    // The painter takes face pixels from Picture1, so it needs that box as well as the buttons.
    buttons[player::Control::Picture1] = boxes[player::Control::Picture1];
    painter.BoxesSet(buttons);
    skin.paintedButtons = 1;
    skin.symbolColor = Rgb(40, 60, 200);
    // Normal pictures are (10, i, 0) and hover pictures (20, i, 0), so one pixel tells both the
    // button index and which picture shows.
    for (std::size_t i = 0; i < 10; ++i) {
      QImage normal(30, 30, QImage::Format_RGB32);
      normal.fill(qRgb(10, static_cast<int>(i), 0));
      panel.Tensou().CTB[i].PictureSet(normal);
      normal.fill(qRgb(20, static_cast<int>(i), 0));
      panel.Tensou().CTBB[i].PictureSet(normal);
    }
  }
  forms::PictureBox& Button(int i) { return *buttons.Button(i); }

  FaceBoxes buttons;
  QLabel* fiLE = nullptr;
  SkinButtons painter;
};

// With paintedButtons 0 every button copies the face at its place. Button 0 is blackened first to
// prove the paint overwrites it.
TEST_F(Buttons, FaceButtonsShowTheFaceAndHideTheCaption) {
  skin.paintedButtons = 0;
  fiLE->show();
  Button(0).Image().fill(qRgb(0, 0, 0));
  painter.ButtonsPaint();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(ShowsFaceAt(Button(i), 2, 3)) << i;
  EXPECT_TRUE(fiLE->isHidden());
  painter.ButtonHover(0);  // no hover look
  EXPECT_TRUE(ShowsFaceAt(Button(0), 2, 3));
}

// Only styles 32 and 33 change a button on hover: its edge turns to variant 5 of the symbol
// colour. Hovering index 10, which has no button, restores the normal edge.
TEST_F(Buttons, HoverPerEffectNumber) {
  const QRgb normal = forms::FromColorRef(skin.symbolColor);
  const QRgb hover = forms::FromColorRef(ColorVary(skin.symbolColor, 5));
  for (std::int32_t effect : {30, 31, 32, 33, 34, 35, 36, 37}) {
    skin.buttonEffect = effect;
    painter.ButtonsPaint();
    const QImage before = Button(player::ButtonIndex(player::Control::stopb)).Image();
    painter.ButtonHover(player::ButtonIndex(player::Control::stopb));
    const bool lit = effect == 32 || effect == 33;
    EXPECT_EQ(Button(player::ButtonIndex(player::Control::stopb)).Image() != before, lit) << effect;
    if (lit) {
      EXPECT_EQ(test::At(Button(player::ButtonIndex(player::Control::stopb)), 0, 0), hover);
      painter.ButtonHover(10);
      EXPECT_EQ(test::At(Button(player::ButtonIndex(player::Control::stopb)), 0, 0), normal);
    }
  }
}

TEST_F(Buttons, ImageButtonsSwapPictures) {
  skin.buttonEffect = kEffectImages;
  painter.ButtonsPaint();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(test::At(Button(i), 1, 1), qRgb(10, i, 0)) << i;
  painter.ButtonHover(3);
  EXPECT_EQ(test::At(Button(3), 1, 1), qRgb(20, 3, 0));
  EXPECT_EQ(test::At(Button(4), 1, 1), qRgb(10, 4, 0));
  painter.ButtonHover(10);
  EXPECT_EQ(test::At(Button(3), 1, 1), qRgb(10, 3, 0));
}

// Zero-size pictures leave only the button's back colour.
TEST_F(Buttons, ImageButtonsWithoutPicturesAreEmpty) {
  skin.buttonEffect = kEffectImages;
  for (auto& picture : panel.Tensou().CTB) picture.SizeSet(QSize(0, 0));
  painter.ButtonsPaint();
  EXPECT_EQ(test::At(Button(0), 1, 1), Button(0).BackColor());
}

TEST_F(Buttons, DrawnSymbolsSitOnTheFaceOfTheirEntry) {
  skin.buttonEffect = 37;
  skin.buttonRects[3] = skin.buttonRects[4];  // the step-forward button shows the step-back face
  painter.ButtonsPaint();
  EXPECT_EQ(test::At(Button(3), 1, 5),
            test::FaceColor(skin.buttonRects[4].left + 1, skin.buttonRects[4].top + 5));
  // Style 37 outlines in the skin's symbol colour.
  EXPECT_EQ(test::At(Button(0), 0, 0), forms::FromColorRef(skin.symbolColor));
  // the menu caption is shown inside its 13 x 9 rectangle only when it fits
  EXPECT_GE(fiLE->x(), 1);
  EXPECT_GE(fiLE->y(), 1);
  skin.symbolSizes[7] = 30;
  painter.ButtonsPaint();
  EXPECT_TRUE(fiLE->isVisibleTo(&window));
}

}  // namespace
}  // namespace qrv::display
