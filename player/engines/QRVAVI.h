// `QRVAVI`: the AVI window. With the AVI full-screen setting on, the AVI device draws its child
// window into the picture box `Picture1`, which always fills the window.
#pragma once

#include <QWidget>

#include "player/engines/FormFrame.h"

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
  int FormWidth() const { return width() + FormFrame::kWidth; }
  int FormHeight() const { return height() + FormFrame::kHeight; }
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
