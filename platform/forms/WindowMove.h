// Moving a top-level window with the mouse as if its title bar had been pressed.
#pragma once

class QWidget;

namespace qrv::forms {

// Starts moving `window` (its top-level window) with the pointer; called from a left-button
// press. The window system moves it when it can (QWindow::startSystemMove); where it refuses
// (no window manager) the window follows the pointer's mouse events until the left button is
// released. Any mouse grab of the program is released first. Returns true when the window
// system took the move.
bool WindowMoveStart(QWidget& window);

}  // namespace qrv::forms
