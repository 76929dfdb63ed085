// Shaped windows: the outline compared pixel by pixel with the key-colour rule, and the caption
// strip.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/forms/PictureBox.h"
#include "player/skin/GRBitBltFD.h"
#include "player/skin/rISYON.h"

using qrv::player::rISYON::OutlineBuild;

namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kFace = qRgb(40, 40, 60);

QImage Filled(int w, int h, QRgb colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

// Every pixel of the picture inside the cut width must be shown exactly when it differs from
// pixel (0, 0); nothing beyond the cut width or the picture is shown.
void ExpectKeyRule(const QImage& picture, const QRegion& region) {
  const int width = picture.width() / 4 * 4;
  const QRgb key = picture.pixel(0, 0) & 0xFFFFFF;
  int mismatches = 0;
  for (int y = 0; y < picture.height() + 2; ++y) {
    for (int x = 0; x < picture.width() + 2; ++x) {
      const bool inside = x < width && y < picture.height();
      const bool shown = inside && (picture.pixel(x, y) & 0xFFFFFF) != key;
      if (region.contains(QPoint(x, y)) != shown && ++mismatches <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " shown=" << !shown;
    }
  }
  EXPECT_EQ(0, mismatches);
}

}  // namespace

TEST(Region, OnlyTheCornerKeyPixelIsCut) {
  QImage img = Filled(40, 20, kFace);
  img.setPixel(0, 0, kKey);
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
  EXPECT_FALSE(outline->region.contains(QPoint(0, 0)));
  EXPECT_TRUE(outline->region.contains(QPoint(1, 0)));
  EXPECT_EQ(1, outline->batches);
}

TEST(Region, KeyColourInsideTheFaceMakesHoles) {
  QImage img = Filled(32, 16, kFace);
  img.setPixel(0, 0, kKey);
  for (int y = 5; y < 9; ++y)
    for (int x = 10; x < 14; ++x) img.setPixel(x, y, kKey);
  img.setPixel(31, 15, kKey);  // a single key pixel in the last corner
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
  EXPECT_FALSE(outline->region.contains(QPoint(11, 6)));
}

TEST(Region, WidthIsCutToAMultipleOfFour) {
  QImage img = Filled(301, 10, kFace);
  img.setPixel(0, 0, kKey);
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
  EXPECT_EQ(300, outline->region.boundingRect().width());
  EXPECT_FALSE(outline->region.contains(QPoint(300, 5)));
}

TEST(Region, AKeyColouredRowDisappearsWhole) {
  QImage img = Filled(16, 8, kFace);
  for (int x = 0; x < 16; ++x) {
    img.setPixel(x, 0, kKey);
    img.setPixel(x, 4, kKey);
  }
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
  EXPECT_EQ(QRect(0, 1, 16, 7), outline->region.boundingRect());
}

TEST(Region, ManyRunsTakeSeveralBatchesAndGiveTheSameOutline) {
  // a checker board: 64 runs per row, 40 rows = 2560 runs
  QImage img = Filled(128, 40, kFace);
  for (int y = 0; y < 40; ++y)
    for (int x = (y % 2); x < 128; x += 2) img.setPixel(x, y, kKey);
  img.setPixel(0, 0, kKey);
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  EXPECT_GT(outline->batches, 1);
  ExpectKeyRule(img, outline->region);
}

TEST(Region, RaggedFaceOfTheUsualSize) {
  // a rounded panel on the key colour, with a few stray key pixels inside
  QImage img = Filled(300, 150, kKey);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 300; ++x) {
      const int dx = std::max({0, 12 - x, x - 287});
      const int dy = std::max({0, 12 - y, y - 137});
      if (dx * dx + dy * dy < 144 && (x * 7 + y * 13) % 97 != 0) img.setPixel(x, y, kFace);
    }
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
}

TEST(Region, NothingToShowIsAnError) {
  EXPECT_FALSE(OutlineBuild(QImage()));
  EXPECT_FALSE(OutlineBuild(Filled(3, 10, kFace)));  // cut to width 0
  EXPECT_FALSE(OutlineBuild(Filled(16, 16, kKey)));  // every pixel cut
}

TEST(Region, RegionFromBitmapSetsTheMaskOrKeepsTheOldOne) {
  QWidget window;
  window.resize(40, 20);
  qrv::forms::PictureBox face(&window);
  face.AutoSizeSet(true);
  QImage img = Filled(40, 20, kFace);
  img.setPixel(0, 0, kKey);
  face.PictureSet(img);
  EXPECT_EQ(1, qrv::player::rISYON::RegionFromBitmap(window, face));
  const QRegion set = window.mask();
  EXPECT_FALSE(set.contains(QPoint(0, 0)));
  EXPECT_TRUE(set.contains(QPoint(39, 19)));

  face.PictureSet(Filled(40, 20, kKey));
  EXPECT_EQ(-1, qrv::player::rISYON::RegionFromBitmap(window, face));
  EXPECT_EQ(set, window.mask());
}

TEST(CaptionStrip, TogglesTheFrameAndKeepsTheClientSize) {
  QWidget form;
  form.resize(120, 60);
  form.move(30, 40);
  form.show();
  qrv::player::GRBitBltFD::CaptionStrip(form, true);
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(QSize(120, 60), form.size());
  EXPECT_EQ(QPoint(30, 40), form.pos());
  EXPECT_TRUE(form.isVisible());

  qrv::player::GRBitBltFD::CaptionStrip(form, false);  // frameless without force: unchanged
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  qrv::player::GRBitBltFD::CaptionStrip(form, true);
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(QSize(120, 60), form.size());
}
