// Moving a top-level window with the mouse as if its title bar had been pressed.
#pragma once

#include <QPoint>

class QWidget;

namespace qrv::forms {

// Starts moving `window` (its top-level window) with the pointer; called from a left-button
// press. The window system moves it when it can (QWindow::startSystemMove); where it refuses
// (no window manager) the window follows the pointer's mouse events until the left button is
// released. Any mouse grab of the program is released first. Returns true when the window
// system took the move.
bool WindowMoveStart(QWidget& window);

// Arms a move of `window` (its top-level window) for a left press at `pressGlobal` (screen
// pixels): the move starts as by WindowMoveStart only once the pointer, still pressed, has gone
// the platform's drag distance from there, so a click or a double click never starts one. A
// release, a double click or a move without the left button disarms it.
void WindowDragArm(QWidget& window, QPoint pressGlobal);

}  // namespace qrv::forms
