// The window a video device draws its pictures into: a child of the player's picture box, or a
// top-level window of its own.
#pragma once

#include <QImage>
#include <QWidget>

namespace qrv::mci {

class VideoWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit VideoWindow(QWidget* parent = nullptr);

  // The picture shown now, scaled to the window.
  void ShowFrame(const QImage& frame);
  const QImage& CurrentFrame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage frame_;
};

}  // namespace qrv::mci
