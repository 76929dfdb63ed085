// Window layers by the stays-on-bottom and stays-on-top window hints.
#include "player/mainwindow/DesktopAttach.h"

#include <QWidget>

namespace qrv::player {
namespace {

// Changing the flags hides a shown window; it is shown again where it was.
void FlagsChange(QWidget& window, Qt::WindowFlags clear, Qt::WindowFlags set) {
  const bool shown = window.isVisible();
  const QPoint place = window.pos();
  window.setWindowFlags((window.windowFlags() & ~clear) | set);
  if (!shown) return;
  window.move(place);
  window.show();
}

}  // namespace

void DesktopAttach(QWidget& window) {
  FlagsChange(window, Qt::WindowStaysOnTopHint, Qt::WindowStaysOnBottomHint);
}

void DesktopDetach(QWidget& window) { FlagsChange(window, Qt::WindowStaysOnBottomHint, {}); }

void TopMostSet(QWidget& window, bool on) {
  if (on)
    FlagsChange(window, Qt::WindowStaysOnBottomHint, Qt::WindowStaysOnTopHint);
  else
    FlagsChange(window, Qt::WindowStaysOnTopHint, {});
}

}  // namespace qrv::player
