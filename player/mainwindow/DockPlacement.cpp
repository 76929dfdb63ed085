// Docking rules of the play-list and lyrics windows.
#include "player/mainwindow/DockPlacement.h"

namespace qrv::player {
namespace {

QRect Below(const QRect& main, const QRect& docked) {
  return {main.left(), main.top() + main.height(), main.width(), docked.height()};
}

QRect Above(const QRect& main, const QRect& docked) {
  return {main.left(), main.top() - docked.height(), main.width(), docked.height()};
}

}  // namespace

QRect DockedPlace(const QRect& main, const QRect& docked, const QRect& screen,
                  const DockLook& look) {
  // Below and above are checked first. After them, any non-zero offset wins over the automatic
  // rule, even without the offset rule.
  if (look.dockRule == kDockBelow) return Below(main, docked);
  if (look.dockRule == kDockAbove) return Above(main, docked);
  if (look.offsetTop != 0 || look.offsetLeft != 0 || look.dockRule == kDockOffsets) {
    return {main.left() + look.offsetLeft, main.top() + look.offsetTop, docked.width(),
            docked.height()};
  }
  // For example, with a screen top of 0 and a height of 1080, the middle is 540. A main window
  // whose top is 100 then gets the docked window below it.
  const int middle = screen.top() + screen.height() / 2;
  return main.top() < middle ? Below(main, docked) : Above(main, docked);
}

bool BuiltInDockLooks(const std::array<DockLook, 2>& looks) {
  for (const DockLook& look : looks) {
    // One skinned look, rule or offset in either look is enough to make this false.
    if (look.pictureState != kDockNoSkin || look.dockRule == kDockBelow ||
        look.dockRule == kDockAbove || look.dockRule == kDockOffsets || look.offsetTop != 0 ||
        look.offsetLeft != 0)
      return false;
  }
  return true;
}

QRect LyricsBesidePlace(const QRect& list, const QRect& lyrics, const QRect& screen) {
  QRect place = lyrics;
  place.moveLeft(list.right() + 1);
  // Fitting on the right is tested against the moved rectangle, and fitting on the left against
  // the list's left edge. When neither side fits, the window stays on the right.
  const bool rightFits = place.right() <= screen.right();
  const bool leftFits = list.left() - lyrics.width() >= screen.left();
  // For example, take a list from 1500 to 1899, a lyrics window 300 wide and a screen right edge
  // of 1919. The window would run from 1900 to 2199, which does not fit, so it moves to end at
  // 1499.
  if (!rightFits && leftFits) place.moveRight(list.left() - 1);
  return place;
}

}  // namespace qrv::player
