// Picture box: persistent image, pixel operations, raster copies, text and twips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"

using namespace qrv::forms;

namespace {

// Two colours that differ in every channel, so a pixel counted as one can never be taken for the
// other.
constexpr QRgb kBack = qRgb(10, 20, 30);
constexpr QRgb kInk = qRgb(250, 200, 100);

// Cls comes after BackColorSet and SizeSet so the new image is cleared to the requested back
// colour at the requested size; the caller owns the returned box.
std::unique_ptr<PictureBox> Box(int w, int h, QRgb back = kBack) {
  auto box = std::make_unique<PictureBox>();
  box->BackColorSet(back);
  box->SizeSet(QSize(w, h));
  box->Cls();
  return box;
}

// Only the low 24 bits are compared, so the alpha byte that qRgb sets to 0xFF does not keep an
// opaque pixel from matching.
int CountColour(const QImage& img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

}  // namespace

TEST(PictureBox, PixelsLinesAndTheImageFollowingTheSize) {
  auto box = Box(10, 6);
  box->PSet(3, 4, kInk);
  // The box is 10 wide, so valid x runs from 0 to 9; both -1 and 10 fall outside.
  box->PSet(-1, 0, kInk);  // outside: ignored
  box->PSet(10, 0, kInk);
  EXPECT_EQ(kInk & 0xFFFFFF, *box->Point(3, 4));
  EXPECT_FALSE(box->Point(10, 0));
  EXPECT_FALSE(box->Point(0, -1));
  // A count of one shows that neither out-of-range PSet reached the image.
  EXPECT_EQ(1, CountColour(box->Image(), kInk));

  box->Cls();
  box->Line(0, 2, 10, 2, kInk);  // the end point is left out, nothing beyond the box
  // Pixels x = 0 to 9 on row 2 give 10, since the end point at x = 10 is not drawn.
  EXPECT_EQ(10, CountColour(box->Image(), kInk));
  // From (2,0) to (2,3), the end is left out, so (2,0), (2,1) and (2,2) are drawn.
  box->Line(2, 0, 2, 3, kInk);
  EXPECT_EQ(12, CountColour(box->Image(), kInk));  // (2,0) and (2,1); (2,2) was already set

  // growing keeps the content and fills the new part with the back colour
  box->Place(QRect(5, 5, 14, 8));
  // Place takes its size from the rectangle, here 14 x 8; the offset (5,5) does not change the
  // image size.
  EXPECT_EQ(QSize(14, 8), box->Image().size());
  EXPECT_EQ(12, CountColour(box->Image(), kInk));
  // (13,7) is the bottom-right corner, outside the old 10 x 6 area, so it shows the fill.
  EXPECT_EQ(kBack & 0xFFFFFF, *box->Point(13, 7));
}

// Off-screen buffers (no parent) start empty, not with an image of Qt's default window size.
TEST(PictureBox, BufferWithoutParentStartsEmpty) {
  PictureBox buffer;
  EXPECT_EQ(QSize(0, 0), buffer.size());
  EXPECT_EQ(QSize(0, 0), buffer.Image().size());
  buffer.SizeSet(QSize(4, 3));
  // SizeSet alone gives the image its size; no Cls is needed.
  EXPECT_EQ(QSize(4, 3), buffer.Image().size());
}

TEST(PictureBox, TwipScaleDrawsAtFifteenTwipsAPixel) {
  EXPECT_EQ(150, PixelsToTwips(10));
  // 59 / 15 is about 3.93, and the result is 3, so the conversion rounds down.
  EXPECT_EQ(3, TwipsToPixels(59));
  auto box = Box(10, 10);
  box->ScaleSet(PictureBox::Scale::Twip);
  // In twips, (45,75) is pixel (45/15, 75/15) = (3,5), which is checked below.
  box->PSet(45, 75, kInk);
  EXPECT_EQ(kInk & 0xFFFFFF, *box->Point(45, 75));
  // This compares against kInk unmasked, so the stored pixel is opaque.
  EXPECT_EQ(kInk, box->Image().pixel(3, 5));
  const int twips = box->TextWidth(QStringLiteral("W"));
  box->ScaleSet(PictureBox::Scale::Pixel);
  // The twip width of "W" equals its pixel width times 15.
  EXPECT_EQ(PixelsToTwips(box->TextWidth(QStringLiteral("W"))), twips);
}

TEST(PictureBox, PictureWithAutoSizeTakesThePictureSize) {
  QImage picture(7, 3, QImage::Format_RGB32);
  picture.fill(kInk);
  PictureBox box;
  // AutoSize is set before the picture, so the box takes the picture's 7 x 3 size.
  box.AutoSizeSet(true);
  box.PictureSet(picture);
  EXPECT_EQ(QSize(7, 3), box.size());
  // 7 x 3 = 21, so every pixel of the box comes from the picture.
  EXPECT_EQ(21, CountColour(box.Image(), kInk));
}

TEST(BitBlt, RasterOperationsCombineColourBits) {
  const struct {
    RasterOp op;
    QRgb expected;
  } cases[] = {{RasterOp::SrcCopy, qRgb(0x0F, 0xF0, 0x55)},
               {RasterOp::SrcAnd, qRgb(0x0F & 0x3C, 0xF0 & 0x3C, 0x55 & 0xFF)},
               {RasterOp::SrcInvert, qRgb(0x0F ^ 0x3C, 0xF0 ^ 0x3C, 0x55 ^ 0xFF)}};
  // Each case makes fresh boxes, so one blit cannot affect the next case; for example, SrcAnd red
  // is 0x0F & 0x3C = 0x0C and SrcInvert red is 0x0F ^ 0x3C = 0x33.
  for (const auto& c : cases) {
    auto src = Box(4, 4, qRgb(0x0F, 0xF0, 0x55));
    auto dst = Box(6, 6, qRgb(0x3C, 0x3C, 0xFF));
    // The order is destination, x, y, width and height, then source and source x and y: a 2 x 2
    // block at (1,1).
    BitBlt(*dst, 1, 1, 2, 2, *src, 0, 0, c.op);
    EXPECT_EQ(c.expected, dst->Image().pixel(1, 1));
    EXPECT_EQ(c.expected, dst->Image().pixel(2, 2));
    EXPECT_EQ(qRgb(0x3C, 0x3C, 0xFF), dst->Image().pixel(3, 3));  // outside the block
  }
}

TEST(BitBlt, BlocksAreClippedAtBothImagesAndMayOverlap) {
  auto src = Box(4, 4, kInk);
  auto dst = Box(6, 6);
  // Source columns 0 to 3 map to x -2 to 1 and rows 0 to 3 map to y 4 to 7, so only x 0 to 1 and y
  // 4 to 5 fall inside the 6 x 6 image.
  BitBlt(*dst, -2, 4, 10, 10, *src, 0, 0, RasterOp::SrcCopy);  // only 2 x 2 lands
  EXPECT_EQ(4, CountColour(dst->Image(), kInk));
  EXPECT_EQ(kInk, dst->Image().pixel(0, 5));
  EXPECT_EQ(kInk, dst->Image().pixel(1, 4));

  // a copy inside one image, overlapping itself
  auto strip = Box(6, 1);
  // Each pixel gets its own red value x, so a shifted copy can be seen pixel by pixel.
  for (int x = 0; x < 6; ++x) strip->PSet(x, 0, qRgb(x, 0, 0));
  // This copies x 0 to 4 onto x 1 to 5 of the same image; each target must get its source value as
  // it was before the copy, not a value already overwritten by it.
  BitBlt(*strip, 1, 0, 5, 1, *strip, 0, 0, RasterOp::SrcCopy);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(qRgb(x - 1, 0, 0), strip->Image().pixel(x, 0));
}

TEST(PictureBox, TextIsTransparentClippedAndOneLinePerBreak) {
  auto box = Box(60, 40);
  box->TextDraw(QStringLiteral("abc"), QRect(0, 0, 60, 40), kInk);
  const QImage one = box->Image();
  // Fewer background pixels than the whole area means ink was drawn, and more than half left alone
  // means the text is transparent.
  EXPECT_GT(60 * 40, CountColour(one, kBack));  // something drawn, background kept elsewhere
  EXPECT_LT(60 * 40 / 2, CountColour(one, kBack));

  box->Cls();
  box->TextDraw(QStringLiteral("abc\r\n"), QRect(0, 0, 60, 40), kInk);
  EXPECT_EQ(one, box->Image());  // the break adds only an empty line

  box->Cls();
  // The rectangle starts at x = -20, so the text lands further left and the image differs from the
  // first.
  box->TextDraw(QStringLiteral("abc"), QRect(-20, 0, 80, 40), kInk);  // shifted out on the left
  EXPECT_NE(one, box->Image());

  box->Cls();
  // A rectangle 5 pixels wide must leave every column from x = 5 onwards at the back colour.
  box->TextDraw(QStringLiteral("WWWW"), QRect(0, 0, 5, 40), kInk);
  for (int y = 0; y < 40; ++y)
    for (int x = 5; x < 60; ++x) ASSERT_EQ(kBack, box->Image().pixel(x, y));

  box->Cls();
  box->ForeColorSet(kInk);
  box->Print(QStringLiteral("a"));
  EXPECT_EQ(0, box->currentX);
  // After Print, currentX is back at 0 and currentY has moved down by one line of "a".
  EXPECT_EQ(box->TextHeight(QStringLiteral("a")), box->currentY);
}

TEST(PictureBox, ClickNeedsPressAndReleaseOverTheBox) {
  auto box = Box(20, 20);
  int clicks = 0;
  int downs = 0;
  QObject::connect(box.get(), &PictureBox::Click, [&] { ++clicks; });
  QObject::connect(box.get(), &PictureBox::MouseDown, [&] { ++downs; });
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b) {
    // Presses carry the button as held; releases carry no held button.
    QMouseEvent e(type, QPointF(at), QPointF(at), b,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
    QApplication::sendEvent(box.get(), &e);
  };
  send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {6, 6}, Qt::LeftButton);
  send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {50, 6}, Qt::LeftButton);  // released outside
  send(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
  send(QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
  // Only the first left press and release counts as a click; the second is released at (50,6),
  // outside the 20 x 20 box, and the third uses the right button, yet all three presses raise
  // MouseDown.
  EXPECT_EQ(1, clicks);
  EXPECT_EQ(3, downs);
}

TEST(ColorRef, RedSitsInTheLowByte) {
  // Red is the low byte: 180 + 180 x 256 + 255 x 65536 = 16757940.
  EXPECT_EQ(16757940, Rgb(180, 180, 255));
  // 16711680 is 0xFF0000, which is blue in the high byte.
  EXPECT_EQ(qRgb(0, 0, 255), FromColorRef(16711680));
  EXPECT_EQ(255, ToColorRef(qRgb(255, 0, 0)));
}
