// What the play-list and lyrics windows share: a borderless window shaped like its picture (the
// skin's, the built-in one or a plain look), a text area on it, loading on first show, the drag
// rules and the double click that hides it.
#pragma once

#include <QWidget>

#include "player/skin/BuiltInLayout.h"
#include "player/windows/docked/WindowLinks.h"

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {

class DockedWindow : public QWidget {
  Q_OBJECT

 public:
  // `look` is kDockPlayList or kDockLyrics; `area` names the text area control.
  DockedWindow(const WindowLinks& links, int look, const QString& caption, const char* area);

  // Showing a window that is not loaded loads it first (its Form_Load).
  void setVisible(bool visible) override;
  bool Loaded() const { return loaded_; }

  // `Picture1` (the window picture holder, hidden) and the text area.
  forms::PictureBox& Picture1() { return *picture1_; }
  forms::PictureBox& Area() { return *area_; }
  const forms::PictureBox& Area() const { return *area_; }

  // The text look: the height of one line and the two colours the window draws with.
  int LineHeight() const { return lineHeight_; }
  std::int32_t Color1() const { return color1_; }
  std::int32_t Color2() const { return color2_; }

 protected:
  // Builds the window and starts its timers; runs when a window that is not loaded is shown.
  virtual void Form_Load() = 0;
  // Stops the timers when the window unloads.
  virtual void TimersStop() = 0;

  const DockLook& Look() const;
  std::int16_t PictureState() const { return Look().pictureState; }

  // The frame off and the window's face: the skin's picture (state 1), the built-in picture
  // `builtIn` with the text area at `design` (state 0), or the main window's width, 1755 twips
  // of height and the text area over the whole client (state 99). A picture is widened to a
  // multiple of 4 pixels in its key colour and gives the window its size and outline. A skin
  // picture that cannot be read gives the plain look. Returns the picture state used.
  std::int16_t FaceBuild(const QString& builtIn, const layout::AreaPlace& design);
  // The text area's font from the font setting, in `points`.
  void AreaFontSet(int points);
  // Clears the text area and, unless the look is plain, puts the window picture under it back.
  void AreaBackground();
  // Top-most when "CGTEMAE" is on, placed against the main window.
  void PlaceAndRaise();
  // Hides the window and forgets its state; the next show loads it again.
  void Unload();
  // The height of one line in the text area's font (a skin picture's text).
  int FontLineHeight() const;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Left button on the text area at `pressGlobal`: drags unless "LISTKASI" is on or a docking
  // rule is 3.
  void AreaDrag(QPoint pressGlobal);

  const WindowLinks links_;

  static constexpr int kDesignLineHeight = 12;  // what the built-in pictures are drawn for
  int lineHeight_ = kDesignLineHeight;
  std::int32_t color1_ = 0;
  std::int32_t color2_ = 0;

 private:
  int look_;
  bool loaded_ = false;
  std::int16_t usedState_ = kDockNoSkin;  // the picture state the face was built with
  forms::PictureBox* picture1_;
  forms::PictureBox* area_;
};

}  // namespace qrv::player
