// Window layers: attached to the desktop (below every normal window), normal, or top-most.
#pragma once

class QWidget;

namespace qrv::player {

// The window keeps below all normal windows (and is no longer top-most). A shown window is shown
// again in its place after each change.
void DesktopAttach(QWidget& window);
// The window is lifted back among the normal windows.
void DesktopDetach(QWidget& window);
// The window stays above every normal window, or no longer does.
void TopMostSet(QWidget& window, bool on);

}  // namespace qrv::player
