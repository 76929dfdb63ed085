// Shaped windows: the outline compared pixel by pixel with the key-colour rule, and the caption
// strip.
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/forms/PictureBox.h"
#include "player/skin/GRBitBltFD.h"
#include "player/skin/rISYON.h"
#include "support/TestPaths.h"

using qrv::player::rISYON::OutlineBuild;

namespace {

// The colour the tests paint where the window is to be cut. It works as the key only when it also
// sits at pixel (0, 0), because the rule compares every pixel with that corner.
constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kFace = qRgb(40, 40, 60);

// An RGB32 picture of one colour, so pixel() gives the same opaque value everywhere until pixels
// are set.
QImage Filled(int w, int h, QRgb colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

// Every pixel of the picture inside the cut width must be shown exactly when it differs from
// pixel (0, 0); nothing beyond the cut width or the picture is shown.
void ExpectKeyRule(const QImage& picture, const QRegion& region) {
  // The outline only covers the width rounded down to a multiple of four: 301 gives 300, and 3
  // gives 0.
  const int width = picture.width() / 4 * 4;
  // Masking with 0xFFFFFF drops the alpha byte, so loaded PNG or BMP faces compare on their colour
  // alone.
  const QRgb key = picture.pixel(0, 0) & 0xFFFFFF;
  int mismatches = 0;
  // The scan runs two rows and two columns past the picture to prove the region spills nowhere.
  // pixel() is only reached inside the picture because of the short-circuit.
  for (int y = 0; y < picture.height() + 2; ++y) {
    for (int x = 0; x < picture.width() + 2; ++x) {
      const bool inside = x < width && y < picture.height();
      const bool shown = inside && (picture.pixel(x, y) & 0xFFFFFF) != key;
      // Every mismatch is counted, but only the first five are reported. The value printed is what
      // the region does there.
      if (region.contains(QPoint(x, y)) != shown && ++mismatches <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " shown=" << !shown;
    }
  }
  EXPECT_EQ(0, mismatches);
}

// The outline as the run scan describes it: the rectangle combined by exclusive-or with every
// key-coloured run of every row, 256 runs (empty ones included) a batch. Slow, but plainly so.
qrv::player::rISYON::Outline XorOutline(const QImage& picture) {
  // The same cut width as the key rule, so both checks agree on where the picture ends.
  const int width = picture.width() / 4 * 4;
  const auto isKey = [&](int x, int y) {
    return (picture.pixel(x, y) & 0xFFFFFF) == (picture.pixel(0, 0) & 0xFFFFFF);
  };
  // The model starts from the whole cut rectangle with no batches, and key runs are then removed
  // from it by exclusive-or.
  qrv::player::rISYON::Outline outline{QRegion(0, 0, width, picture.height()), 0};
  std::vector<QRect> batch;
  int runs = 0;
  // Each flush joins the batch's runs into one region and exclusive-ors it into the outline. It
  // counts a batch even when the batch holds no rectangle.
  const auto flush = [&] {
    QRegion runRegion;
    for (const QRect& run : batch) runRegion += run;
    outline.region ^= runRegion;
    batch.clear();
    runs = 0;
    ++outline.batches;
  };
  // An empty run, where x1 equals x0, adds no rectangle but still counts toward the 256. For
  // example, a row that starts with a face pixel first adds the empty run (0, 0).
  const auto add = [&](int x0, int x1, int y) {
    if (x1 > x0) batch.emplace_back(x0, y, x1 - x0, 1);
    if (++runs == 256) flush();
  };
  for (int y = 0; y < picture.height(); ++y) {
    int start = 0;
    // A row whose first pixel is key begins inside a run that starts at 0.
    bool inRun = isKey(0, y);
    for (int x = 0; x < width; ++x) {
      if (isKey(x, y)) continue;
      // A face pixel at x closes the run [start, x), which is empty when the row began with a face
      // pixel.
      inRun = false;
      add(start, x, y);
      // Skip over the face pixels that follow, to find the next key pixel.
      int next = x + 1;
      while (next < width && !isKey(next, y)) ++next;
      // The row ends on face pixels, so no trailing run is added.
      if (next >= width) break;
      start = next;
      inRun = true;
      // The key pixel at next opens a new run. The loop's ++x then moves on from it, which is
      // harmless because that pixel is key.
      x = next;
    }
    // A run still open at the cut width is closed there. Pixels beyond the width never take part.
    if (inRun) add(start, width, y);
  }
  // The closing flush always counts, so the batch count is the number of full batches of 256 plus
  // one. Exactly 256 runs give two batches, the second empty.
  flush();
  return outline;
}

// A face-coloured picture with kKey wherever the predicate holds. Whichever colour lands on (0, 0)
// becomes the key.
QImage Drawn(int w, int h, const std::function<bool(int, int)>& isKey) {
  QImage img = Filled(w, h, kFace);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (isKey(x, y)) img.setPixel(x, y, kKey);
  return img;
}

}  // namespace

// The one-pass outline is the very region (rectangles and all) the run-by-run combination
// gives, with the same batch count, for pictures of every shape and for the shipped faces.
TEST(Region, OnePassEqualsTheRunByRunCombination) {
  // The fixed seed 25 gives the same noise on every run. bounded(3) is non-zero two times in
  // three, so about a third of the pixels are kKey.
  QRandomGenerator random(25);
  QImage noise(37, 23, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.bounded(3) ? kFace : kKey);
  // Square rings around (15, 15): the Chebyshev distance mod 4 alternates two-pixel bands. ring(0,
  // 0) gives 15 % 4 = 3, which is false, so in "nested rings" the corner is face-coloured and
  // kFace is the key.
  const auto ring = [](int x, int y) {
    return std::max(std::abs(x - 15), std::abs(y - 15)) % 4 < 2;
  };
  // Shapes are picked for edge cases: 67 wide cut to 64, rows that are all key, key columns, and
  // 64 by 128 with two key runs per row, which makes exactly 256 runs. The shipped pictures must
  // all load.
  const struct {
    const char* what;
    QImage picture;
  } cases[] = {
      {"checker board", Drawn(64, 48, [](int x, int y) { return (x + y) % 2 == 0; })},
      {"checker board, odd width cut",
       Drawn(67, 33, [](int x, int y) { return (x + y) % 2 == 0; })},
      {"checker board of 3x2 cells",
       Drawn(60, 40, [](int x, int y) { return (x / 3 + y / 2) % 2; })},
      {"nested rings", Drawn(31, 31, ring)},
      {"nested rings, key corner shown", Drawn(32, 31, [&](int x, int y) { return !ring(x, y); })},
      {"single key pixels", Drawn(40, 20, [](int x, int y) { return x * 7 % 13 == y; })},
      {"single face pixels on key", Drawn(40, 20, [](int x, int y) { return x * 5 % 11 != y; })},
      {"full key rows",
       Drawn(16, 12, [](int x, int y) { return (x == 0 && y == 0) || y % 3 == 1; })},
      {"full key columns", Drawn(16, 12, [](int x, int) { return x % 5 == 0; })},
      {"equal rows in bands", Drawn(24, 30, [](int x, int y) { return (x / 6 + y / 10) % 2; })},
      {"exactly 256 runs: a last empty batch",
       Drawn(64, 128, [](int x, int) { return x < 2 || x >= 62; })},
      {"one pixel", Drawn(4, 1, [](int x, int) { return x == 0; })},
      {"only the corner", Drawn(8, 8, [](int x, int y) { return x == 0 && y == 0; })},
      {"random", noise},
      {"built-in face", QImage(QStringLiteral(":/qrv/face.png"))},
      {"built-in play list", QImage(QStringLiteral(":/qrv/playlist.png"))},
      {"built-in lyrics", QImage(QStringLiteral(":/qrv/lyrics.png"))},
      {"sample skin face", QImage(QStringLiteral(QRV_STAGE_DIR "/skins/yuuyake/face.png"))},
      {"sample skin play list",
       QImage(QStringLiteral(QRV_STAGE_DIR "/skins/yuuyake/playlist.bmp"))},
      {"sample skin lyrics", QImage(QStringLiteral(QRV_STAGE_DIR "/skins/yuuyake/lyrics.bmp"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.picture.isNull());
    // OutlineBuild's result is tested as a flag, then read through its region and batch count.
    const auto outline = OutlineBuild(c.picture);
    ASSERT_TRUE(outline);
    const auto expected = XorOutline(c.picture);
    // Three checks go from set equality to the same rectangle decomposition. The region's own
    // rectangle list must match the model's, not just cover the same pixels.
    EXPECT_EQ(outline->region, expected.region);
    EXPECT_TRUE(outline->region.xored(expected.region).isEmpty());
    EXPECT_EQ(std::vector<QRect>(outline->region.begin(), outline->region.end()),
              std::vector<QRect>(expected.region.begin(), expected.region.end()));
    // The batch count must also match the model's grouping of runs by 256.
    EXPECT_EQ(outline->batches, expected.batches);
    // A check against the plain pixel rule, independent of the exclusive-or model.
    ExpectKeyRule(c.picture, outline->region);
  }
}

// Only (0, 0) is key. Row 0 gives the run (0, 1) and rows 1 to 19 each give the empty run (0, 0),
// so there are 20 runs, under 256, and only the closing batch.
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

// A 4 by 4 key block at x 10..13, y 5..8 must become a hole. (11, 6) lies inside it.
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

// 301 columns are cut to 300, so column 300 is outside even though it is face-coloured.
TEST(Region, WidthIsCutToAMultipleOfFour) {
  QImage img = Filled(301, 10, kFace);
  img.setPixel(0, 0, kKey);
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
  EXPECT_EQ(300, outline->region.boundingRect().width());
  EXPECT_FALSE(outline->region.contains(QPoint(300, 5)));
}

// Rows 0 and 4 are entirely key. Row 0 drops out of the bounding rectangle, which then spans y
// 1..7. Row 4 becomes a gap inside it.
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

// Alternating key pixels give one run per key pixel on each of the 40 rows, well over 256 runs, so
// more than one batch is needed.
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

// A 300 by 150 panel with corners rounded to radius 12. dx and dy measure how far a pixel lies
// outside x 12..287 and y 12..137.
TEST(Region, RaggedFaceOfTheUsualSize) {
  // a rounded panel on the key colour, with a few stray key pixels inside
  QImage img = Filled(300, 150, kKey);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 300; ++x) {
      const int dx = std::max({0, 12 - x, x - 287});
      const int dy = std::max({0, 12 - y, y - 137});
      // Inside the rounding, pixels where (7x + 13y) % 97 is 0 stay key as stray holes. The corner
      // (0, 0) has dx = dy = 12 and 288 >= 144, so it stays key.
      if (dx * dx + dy * dy < 144 && (x * 7 + y * 13) % 97 != 0) img.setPixel(x, y, kFace);
    }
  const auto outline = OutlineBuild(img);
  ASSERT_TRUE(outline);
  ExpectKeyRule(img, outline->region);
}

// Each way of ending with nothing to show fails: a null picture, a width cut to 0, and a picture
// whose every pixel is the corner colour.
TEST(Region, NothingToShowIsAnError) {
  EXPECT_FALSE(OutlineBuild(QImage()));
  EXPECT_FALSE(OutlineBuild(Filled(3, 10, kFace)));  // cut to width 0
  EXPECT_FALSE(OutlineBuild(Filled(16, 16, kKey)));  // every pixel cut
}

// On success RegionFromBitmap returns 1 and sets the window mask. With nothing to show it returns
// -1 and leaves the earlier mask in place.
TEST(Region, RegionFromBitmapSetsTheMaskOrKeepsTheOldOne) {
  QWidget window;
  window.resize(40, 20);
  qrv::forms::PictureBox face(&window);
  // The picture box follows its picture's size, so the 40 by 20 image sets the outline's extent.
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

// With true the call flips the frameless flag each time, keeping the client size, the position and
// the visibility. With false it leaves a frameless window as it is.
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
