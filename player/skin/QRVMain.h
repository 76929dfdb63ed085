// The main window: the borderless face of the player, shaped like its face picture.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "player/skin/Face.h"

class QLabel;

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {

class PlayerContext;

// The controls of the main window by their names; every one is a child picture box.
struct MainControls {
  forms::PictureBox* Picture1 = nullptr;    // hidden store of the face picture
  forms::PictureBox* PM = nullptr;          // analyzer box and mode badge
  forms::PictureBox* p2 = nullptr;          // title line (hidden until the panel shows it)
  forms::PictureBox* PTAG = nullptr;        // title-line work box inside p2 (hidden)
  forms::PictureBox* Ptime = nullptr;       // elapsed time
  forms::PictureBox* jyou = nullptr;        // status glyph
  forms::PictureBox* PAllselect = nullptr;  // total time
  forms::PictureBox* Pselect = nullptr;     // analyzer frame rate
  forms::PictureBox* PTRC1 = nullptr;       // entry number
  forms::PictureBox* PTRC2 = nullptr;       // entry count
  forms::PictureBox* Pic = nullptr;         // seek bar
  forms::PictureBox* skipr = nullptr;       // previous track
  forms::PictureBox* rrb = nullptr;         // step back
  forms::PictureBox* stopb = nullptr;       // stop
  forms::PictureBox* playb = nullptr;       // play
  forms::PictureBox* puse = nullptr;        // pause
  forms::PictureBox* ffb = nullptr;         // step forward
  forms::PictureBox* skipf = nullptr;       // next track
  forms::PictureBox* Fmaniu = nullptr;      // menu button
  QLabel* fiLE = nullptr;                   // caption of the menu button (hidden)
  forms::PictureBox* Image9 = nullptr;      // minimise
  forms::PictureBox* Image8 = nullptr;      // close
};

class QRVMain final : public QWidget, public Face {
  Q_OBJECT

 public:
  explicit QRVMain(PlayerContext& context);
  ~QRVMain() override;

  // Builds the window from the face picture when start-up permits it; otherwise only hides
  // it. Returns the error's description when the build fails.
  std::optional<QString> Form_Loads();

  const MainControls& Controls() const { return controls_; }

  // Face
  void InfoLineSet(int line, const QString& text) override;
  QString InfoLine(int line) const override;
  int SeekBarWidth() const override;
  void TimerEnable(FaceTimer timer, bool on) override;
  bool TimerEnabled(FaceTimer timer) const override;

  // What a timer's tick runs; playback control sets it.
  void TimerTickSet(FaceTimer timer, std::function<void()> tick);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ControlsCreate();
  void ControlsConnect();
  // Loads the face picture into Picture1, widened to a multiple of 4 with the key colour.
  bool FacePictureLoad();
  // Every visible box shows the part of the face picture under it.
  void FaceCopiesTake();
  void SeekBaseLineDraw();
  void DesignPositionTake();
  // Starts dragging the window by its face unless the form is fixed.
  void FaceDrag();
  // Writes section "VGA": the screen width and the window's left and top edge in pixels.
  void PositionWrite();
  QTimer& Timer(FaceTimer timer);
  const QTimer& Timer(FaceTimer timer) const;

  PlayerContext& context_;
  MainControls controls_;
  std::array<QString, 4> infoLines_;  // information lines 1 to 4
  QTimer tclock_;                     // `TCLOCK`
  QTimer pmt_;                        // `PMT`
  std::function<void()> tclockTick_;
  std::function<void()> pmtTick_;
};

}  // namespace qrv::player
