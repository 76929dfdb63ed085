// Attaching a window to the desktop: it stays below every normal window.
#pragma once

class QWidget;

namespace qrv::player {

// The window keeps below all normal windows (and is no longer top-most); a shown window is
// shown again after the change.
void DesktopAttach(QWidget& window);

}  // namespace qrv::player
