// Desktop attach by the stays-on-bottom window hint.
#include "player/mainwindow/DesktopAttach.h"

#include <QWidget>

namespace qrv::player {

void DesktopAttach(QWidget& window) {
  const bool shown = window.isVisible();
  Qt::WindowFlags flags = window.windowFlags();
  flags &= ~Qt::WindowStaysOnTopHint;
  flags |= Qt::WindowStaysOnBottomHint;
  window.setWindowFlags(flags);  // hides a shown window
  if (shown) window.show();
}

}  // namespace qrv::player
