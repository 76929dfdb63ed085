// Picture box with a persistent image, pixel operations, text printing and mouse signals.
#include "platform/forms/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "platform/forms/Twips.h"

namespace qrv::forms {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // A box without a parent is an off-screen buffer: it starts empty rather than at Qt's default
  // window size, which would cost a 640 x 480 image per buffer.
  if (parent == nullptr) resize(0, 0);
  // Starts as a 0 x 0 RGB32 image; ImageFit below then gives it the widget's real size, filled
  // with the back colour.
  image_ = QImage(QSize(0, 0), QImage::Format_RGB32);
  // The paint event covers the whole box with the image, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // mouse moves are reported without a button too
  ImageFit(size());
}

int PictureBox::ToPixels(int value) const {
  // Twips are divided by 15, truncating toward zero: 29 twips give 1 pixel, and -29 give -1.
  return scale_ == Scale::Twip ? TwipsToPixels(value) : value;
}

void PictureBox::ImageFit(const QSize& size) {
  // Negative sizes are clamped to 0, and an unchanged size keeps the image untouched.
  const QSize wanted = size.expandedTo(QSize(0, 0));
  if (image_.size() == wanted) return;
  QImage fitted(wanted, QImage::Format_RGB32);
  // For example, growing from 10 x 10 to 20 x 10 keeps the left ten columns and fills the right
  // ten with the back colour, while shrinking crops the right and bottom. A 0 x 0 size gives a
  // null image, so nothing is painted into it.
  fitted.fill(backColor_);
  if (!image_.isNull() && !fitted.isNull()) {
    QPainter p(&fitted);
    p.drawImage(0, 0, image_);
  }
  image_ = fitted;
}

void PictureBox::Place(const QRect& rect) {
  // The image is fitted before the geometry changes, so the resize event that follows finds it
  // already the right size.
  ImageFit(rect.size());
  setGeometry(rect);
}

void PictureBox::SizeSet(const QSize& size) {
  ImageFit(size);
  resize(size);
}

void PictureBox::PictureSet(const QImage& picture) {
  // With auto-size off, a larger picture is cropped to the box and a smaller one leaves back
  // colour around it; the previous content is wiped in either case.
  if (autoSize_) SizeSet(picture.size());
  image_.fill(backColor_);
  QPainter p(&image_);
  p.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
}

void PictureBox::Cls() {
  image_.fill(backColor_);
  currentX = 0;
  currentY = 0;
}

void PictureBox::PSet(int x, int y, QRgb color) {
  x = ToPixels(x);
  y = ToPixels(y);
  // The top byte is forced to opaque, so a colour given without alpha still shows.
  if (image_.valid(x, y)) image_.setPixel(x, y, color | 0xFF000000u);
}

std::optional<QRgb> PictureBox::Point(int x, int y) const {
  x = ToPixels(x);
  y = ToPixels(y);
  if (!image_.valid(x, y)) return std::nullopt;
  // The alpha byte is cleared, so the result holds only the pixel's red, green and blue.
  return image_.pixel(x, y) & 0x00FFFFFFu;
}

void PictureBox::Line(int x1, int y1, int x2, int y2, QRgb color) {
  x1 = ToPixels(x1);
  y1 = ToPixels(y1);
  x2 = ToPixels(x2);
  y2 = ToPixels(y2);
  // Bresenham, leaving out the end point as the platform's line drawing does
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  while (x1 != x2 || y1 != y2) {
    // Points off the image are skipped but the walk goes on, so a line that crosses the image edge
    // is still drawn where it lies inside.
    if (image_.valid(x1, y1)) image_.setPixel(x1, y1, color | 0xFF000000u);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void PictureBox::Print(const QString& text) {
  const QFontMetrics fm(font());
  const int x = ToPixels(currentX);
  const int y = ToPixels(currentY);
  {
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(QColor(foreColor_));
    // The baseline sits one ascent below the print position, so the top of the text touches it.
    p.drawText(QPoint(x, y + fm.ascent()), text);
  }
  currentX = 0;
  // The advance is one line height in the box's scale: 16 pixels become 240 twips.
  currentY += scale_ == Scale::Twip ? PixelsToTwips(fm.height()) : fm.height();
}

void PictureBox::TextDraw(const QString& text, const QRect& rect, QRgb color) {
  QString normal = text;
  // CR LF pairs and lone CRs both become line feeds before the split.
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normal.replace(u'\r', u'\n');
  const QStringList lines = normal.split(u'\n');
  const QFontMetrics fm(font());
  QPainter p(&image_);
  p.setFont(font());
  p.setPen(QColor(color));
  p.setClipRect(rect);
  // The rectangle is in pixels and is not converted by the scale; empty text still draws one empty
  // line.
  int baseline = rect.top() + fm.ascent();
  for (const QString& line : lines) {
    p.drawText(QPoint(rect.left(), baseline), line);
    baseline += fm.height();
  }
}

int PictureBox::TextWidth(const QString& text) const {
  const int px = QFontMetrics(font()).horizontalAdvance(text);
  return scale_ == Scale::Twip ? PixelsToTwips(px) : px;
}

int PictureBox::TextHeight(const QString& text) const {
  // Only "\n" counts as a break here, so "a\nb" measures two line heights.
  const int lines = static_cast<int>(text.count(u'\n')) + 1;
  const int px = QFontMetrics(font()).height() * lines;
  return scale_ == Scale::Twip ? PixelsToTwips(px) : px;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  // Sizes set from outside, by layouts or the window system, reach the image here too.
  ImageFit(event->size());
  QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  // MouseDown is sent for every button, but only a left press arms Click.
  emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // Qt delivers the release to the box that got the press even when the pointer has left it, so
  // the position is checked against the box's own rectangle.
  const bool click = event->button() == Qt::LeftButton && leftPressed_ &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
  // Click is sent only after MouseUp.
  if (click) emit Click();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  // Uses buttons() because a move has no single causing button; with tracking on, it may be none.
  emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends press, release, double click, release. Because this override does not pass the event
  // on, the second press sends no MouseDown, and a double click with any other button sends
  // nothing.
  if (event->button() == Qt::LeftButton) {
    leftPressed_ = false;  // the release after a double click is no click
    emit DblClick();
  }
}

}  // namespace qrv::forms
