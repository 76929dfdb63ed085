// The main window's boxes that the panel, the button painter and the badge draw into.
#pragma once

#include <array>
#include <cstddef>

#include "player/skin/BuiltInLayout.h"

class QLabel;

namespace qrv::forms {
class PictureBox;
}

namespace qrv::display {

// Filled by the main window once its controls exist; the boxes stay owned by the window.
// Every pointer may be null until then: drawing into a missing box does nothing.
struct FaceBoxes {
  std::array<forms::PictureBox*, player::kControlCount> boxes{};  // by player::Control
  QLabel* fiLE = nullptr;   // "File" caption on the menu button (hidden)
  QLabel* MOJIL = nullptr;  // hidden measuring label in the window's own font (title width)

  forms::PictureBox* operator[](player::Control control) const {
    return boxes[static_cast<std::size_t>(control)];
  }
  forms::PictureBox*& operator[](player::Control control) {
    return boxes[static_cast<std::size_t>(control)];
  }
  // A button by skin button index; null for an index outside 0..9.
  forms::PictureBox* Button(int index) const {
    if (index < 0 || index >= static_cast<int>(player::layout::kButtonControls.size()))
      return nullptr;
    return (*this)[player::layout::kButtonControls[static_cast<std::size_t>(index)]];
  }
};

}  // namespace qrv::display
