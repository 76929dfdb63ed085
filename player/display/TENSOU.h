// The hidden form TENSOU: off-screen buffers of the information panel and the button pictures.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <array>

#include "platform/forms/PictureBox.h"

namespace qrv::display {

// An auto-sizing label that is never shown: it only measures a caption in its font.
class MeasureLabel {
 public:
  QFont font;
  QString caption;  // the text last given to measure
  // Width and height in pixels of `text` on one line in `font`.
  QSize Extent(const QString& text) const;
};

// Every buffer works in pixels and is never shown. The panel prints text into a buffer and
// turns its exactly black pixels into coloured pixels of a box on the main window.
class TENSOU {
 public:
  TENSOU();
  TENSOU(const TENSOU&) = delete;
  TENSOU& operator=(const TENSOU&) = delete;

  // The clean face image: a copy of the main window's face picture, taken by `FaceTake`.
  // Every panel box takes its background from here at its own left/top position.
  forms::PictureBox p2;
  forms::PictureBox P3;  // the face behind the frame-rate box
  forms::PictureBox P4;  // frame-rate text as printed text
  forms::PictureBox P5;  // title text (grey 192 background, black text): source of the sprite
  // P6[0]: coloured title sprite on black; P6[1]: title mask, black text on white
  std::array<forms::PictureBox, 2> P6;
  forms::PictureBox TIM;                   // elapsed-time text
  forms::PictureBox PALL;                  // total-time text
  std::array<forms::PictureBox, 2> PTRAC;  // entry number [0] and entry count [1] texts
  MeasureLabel sMOJI;                      // measures the title text for the sprite
  MeasureLabel measure;                    // the label the panel fitting measures samples with

  // Button pictures of an image-button skin by skin button index: normal and hover state.
  // Empty (0 x 0) until the skin loads them.
  std::array<forms::PictureBox, 10> CTB;
  std::array<forms::PictureBox, 10> CTBB;

  // Takes the clean face image again from the face picture.
  void FaceTake(const forms::PictureBox& Picture1);

  // Gives the font to every text buffer and both measuring labels (sizes per buffer can then
  // be changed one by one).
  void FontSet(const QFont& font);
  // Gives the title font to the title buffers P5, P6[0], P6[1] and the title label sMOJI.
  void TitleFontSet(const QFont& font);
};

}  // namespace qrv::display
