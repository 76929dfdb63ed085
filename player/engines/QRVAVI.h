// `QRVAVI`: the AVI window. With the AVI full-screen setting on, the AVI device draws its child
// window into the picture box `Picture1`, which always fills the window.
#pragma once

#include <QWidget>

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {

// Where an auxiliary window was when it was last unloaded; kept until the player exits.
struct WindowPlace {
  int top = 0;         // pixels of the screen
  int left = 0;        // pixels of the screen
  bool saved = false;  // set by the first unload
};

class QRVAVI final : public QWidget {
  Q_OBJECT

 public:
  // The outer size of the window is the picture plus a frame of this many pixels.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 27;

  // Loads the window, not yet shown: at the top-left of `mainWindow` (when there is one), or
  // where it was last unloaded when `place` is marked saved. `Picture1` is registered as a
  // window handle for the AVI device. `place` outlives the window.
  QRVAVI(WindowPlace& place, const QWidget* mainWindow);
  // Unloads: the position goes to `place`, marked saved.
  ~QRVAVI() override;

  forms::PictureBox& Picture1() { return *picture1_; }
  // The handle the AVI device knows `Picture1` by.
  qint64 PictureHandle() const { return handle_; }

  // The window's outer size: the inner area plus the frame.
  int FormWidth() const { return width() + kFrameWidth; }
  int FormHeight() const { return height() + kFrameHeight; }
  void FormSizeSet(int formWidth, int formHeight);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PictureFit();
  void PlaceRemember();

  WindowPlace& place_;
  forms::PictureBox* picture1_;  // child of this window
  qint64 handle_;
};

}  // namespace qrv::player
