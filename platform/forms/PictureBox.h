// The picture box: a widget showing a persistent image that code draws into pixel by pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

namespace qrv::forms {

// The box always holds an image exactly as large as itself ("persistent drawing"): every
// drawing operation changes that image, and the screen shows it after Refresh(). Coordinates
// of the drawing operations are in the box's scale (pixels, or twips at 15 per pixel); mouse
// signals carry pixel positions inside the box.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class Scale { Pixel, Twip };

  explicit PictureBox(QWidget* parent = nullptr);

  // The persistent image (32-bit RGB). Direct pixel work is allowed; call Refresh() after.
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

  // Takes `picture` into the image at the top-left corner; with auto-size on, the box first
  // takes the picture's size. Uncovered parts are filled with the back colour.
  void PictureSet(const QImage& picture);
  void AutoSizeSet(bool on) { autoSize_ = on; }

  // Moves and sizes the box (pixels of its parent); the image follows the size at once,
  // keeping its content and filling new parts with the back colour.
  void Place(const QRect& rect);
  void SizeSet(const QSize& size);

  void ScaleSet(Scale scale) { scale_ = scale; }
  Scale ScaleMode() const { return scale_; }

  void BackColorSet(QRgb color) { backColor_ = color; }
  QRgb BackColor() const { return backColor_; }
  void ForeColorSet(QRgb color) { foreColor_ = color; }
  QRgb ForeColor() const { return foreColor_; }

  // Fills the image with the back colour; the print position returns to (0, 0).
  void Cls();

  // One pixel; points outside the image are ignored.
  void PSet(int x, int y, QRgb color);
  // The colour of one pixel, or nothing outside the image.
  std::optional<QRgb> Point(int x, int y) const;
  // A one-pixel line from (x1, y1) up to, not including, (x2, y2).
  void Line(int x1, int y1, int x2, int y2, QRgb color);

  // Print position, in the box's scale.
  int currentX = 0;
  int currentY = 0;
  // Prints one line of text at the print position in the fore colour over what the image
  // shows (transparent background); the print position moves to the start of the next line.
  void Print(const QString& text);
  // Draws text from the rectangle's top-left corner (pixels), one line per explicit line
  // break, without wrapping, clipped to the rectangle, transparent background.
  void TextDraw(const QString& text, const QRect& rect, QRgb color);
  // Extent of a text in the box's font, in the box's scale.
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  // Shows the current image on the screen (one update).
  void Refresh() { update(); }

  // Pixel coordinate of a value in the box's scale.
  int ToPixels(int value) const;

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
  // Left button pressed and released over the box.
  void Click();
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Gives the image the box's size, keeping its content.
  void ImageFit(const QSize& size);

  QImage image_;
  bool autoSize_ = false;
  Scale scale_ = Scale::Pixel;
  QRgb backColor_ = qRgb(240, 240, 240);
  QRgb foreColor_ = qRgb(0, 0, 0);
  bool leftPressed_ = false;  // a left press started on this box (for Click)
};

}  // namespace qrv::forms
