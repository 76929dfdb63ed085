// The "avivideo" device: AVI files with their sound and pictures.
#include "platform/mci/AviVideoDevice.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "platform/mci/WindowHandles.h"

namespace qrv::mci {

AviVideoDevice::~AviVideoDevice() {
  // After the application object is gone widgets cannot be destroyed any more: the process is
  // ending and takes the window with it.
  if (window_ && QCoreApplication::instance() != nullptr) delete window_.data();
}

// Widgets must be made on the application's thread, so a call from any other thread is refused
// before anything opens. A given parent must be a registered window handle.
int AviVideoDevice::Open(const QString& path, const OpenParams& params) {
  if (QCoreApplication::instance() == nullptr ||
      QThread::currentThread() != QCoreApplication::instance()->thread())
    return kWrongThread;
  if (params.parent && WindowHandles::Instance().Find(*params.parent) == nullptr) return kNoWindow;
  if (const int error = OpenMedia(path)) return error;
  // The format is checked only after OpenMedia succeeds. An AVI with sound only opens without a
  // window.
  if (Playback().Info().formatName != QLatin1String("avi")) return kInvalidFile;
  return Playback().Info().hasVideo ? MakeWindow(path, params) : kOk;
}

int AviVideoDevice::MakeWindow(const QString& path, const OpenParams& params) {
  const media::MediaInfo& info = Playback().Info();
  QWidget* parent = params.parent ? WindowHandles::Instance().Find(*params.parent) : nullptr;
  // The window is a child only when the parent was found and the style has kChildStyle. Otherwise
  // it is a top-level window titled with the file name.
  const bool child = parent != nullptr && (params.style.value_or(0) & kChildStyle) != 0;
  window_ = new VideoWindow(child ? parent : nullptr);
  if (child) {
    window_->setGeometry(0, 0, info.width, info.height);
  } else {
    window_->setWindowTitle(QFileInfo(path).fileName());
    window_->resize(info.width, info.height);
  }
  window_->hide();  // appears with its first picture
  // The sink tests its copy of the window before each frame.
  Playback().SetFrameSink([window = window_](const QImage& frame) {
    if (window) window->ShowFrame(frame);
  });
  return kOk;
}

int AviVideoDevice::Step(qint64 frames, bool reverse) {
  const media::MediaInfo& info = Playback().Info();
  if (!info.hasVideo || info.frameRate <= 0) return kUnsupportedFunction;
  const double rate = info.frameRate;
  // At 25 frames per second, 40 ms gives 1.0, or frame 1. The small epsilon keeps a product that
  // lands just below a whole frame from flooring to the frame before.
  const qint64 current = static_cast<qint64>(std::floor(Position() * rate / 1000.0 + 1e-6));
  const qint64 last = std::max<qint64>(info.frameCount - 1, 0);
  // A frameCount of 0 makes last 0, so every step lands on frame 0.
  const qint64 target = std::clamp(reverse ? current - frames : current + frames, qint64{0}, last);
  // The target frame maps back to its start time: frame 1 at 25 frames per second gives 40 ms. The
  // result is held at Length().
  const auto ms = static_cast<qint64>(std::ceil(target * 1000.0 / rate - 1e-6));
  return Seek(SeekTarget::Position, std::min(ms, Length()));
}

}  // namespace qrv::mci
