// The main window's boxes that the panel, the button painter and the badge draw into.
#pragma once

#include <array>

class QLabel;

namespace qrv::forms {
class PictureBox;
}

namespace qrv::display {

// Filled by the main window once its controls exist; the boxes stay owned by the window.
// Every pointer may be null until then: drawing into a missing box does nothing.
struct FaceBoxes {
  forms::PictureBox* Picture1 = nullptr;    // the face picture (hidden store)
  forms::PictureBox* PM = nullptr;          // analyzer box and mode badge
  forms::PictureBox* p2 = nullptr;          // title line
  forms::PictureBox* PTAG = nullptr;        // title-line work box inside p2
  forms::PictureBox* Ptime = nullptr;       // elapsed time
  forms::PictureBox* jyou = nullptr;        // status glyph
  forms::PictureBox* PAllselect = nullptr;  // total time
  forms::PictureBox* Pselect = nullptr;     // analyzer frame rate
  forms::PictureBox* PTRC1 = nullptr;       // entry number
  forms::PictureBox* PTRC2 = nullptr;       // entry count
  forms::PictureBox* Pic = nullptr;         // seek bar
  // by skin button index: playb, stopb, puse, ffb, rrb, skipf, skipr, Fmaniu, Image8, Image9
  std::array<forms::PictureBox*, 10> buttons{};
  QLabel* fiLE = nullptr;   // "File" caption on the menu button
  QLabel* MOJIL = nullptr;  // hidden measuring label in the window's own font (title width)
};

}  // namespace qrv::display
