// The window a video device draws its pictures into.
#include "platform/mci/VideoWindow.h"

#include <QPainter>

namespace qrv::mci {

VideoWindow::VideoWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void VideoWindow::ShowFrame(const QImage& frame) {
  frame_ = frame;
  if (!isVisible()) show();
  update();
}

void VideoWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frame_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(rect(), frame_);
}

}  // namespace qrv::mci
