// Title bar removal for the player's top-level windows, keeping their client size.
#pragma once

class QWidget;

namespace qrv::player::GRBitBltFD {

// Toggles the form's title bar and frame: a framed window becomes frameless, a frameless one
// gets its frame back when `force` is true (without force it stays as it is). The client area
// keeps its size and the window its place; a shown window is shown again.
void CaptionStrip(QWidget& form, bool force);

}  // namespace qrv::player::GRBitBltFD
