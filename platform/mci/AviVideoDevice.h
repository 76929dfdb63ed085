// The "avivideo" device: AVI files with their sound, pictures drawn into the player's window
// (parent handle with the child-window style) or into a window of the device's own.
#pragma once

#include <QPointer>

#include "platform/mci/MciCommand.h"
#include "platform/mci/MediaFileDevice.h"
#include "platform/mci/VideoWindow.h"

namespace qrv::mci {

class AviVideoDevice final : public MediaFileDevice {
 public:
  // The window-style bit that makes the picture a child of the parent window.
  static constexpr qint64 kChildStyle = 0x40000000;

  ~AviVideoDevice() override;
  // Opens `path` and prepares its window; 0 or an Error code. Must run on the UI thread.
  int Open(const QString& path, const OpenParams& params);

  // Moves by whole frames from the frame on screen and shows the new one (stops playing).
  int Step(qint64 frames, bool reverse) override;

  VideoWindow* Window() const { return window_; }

 private:
  int MakeWindow(const QString& path, const OpenParams& params);

  QPointer<VideoWindow> window_;  // null for a file without pictures
};

}  // namespace qrv::mci
