// Where a docked window goes against the main window, by its docking rule and offsets.
#pragma once

#include <QRect>

#include "player/skin/SkinLayout.h"

namespace qrv::player {

// The docked window's new rectangle (screen pixels). `main` is the main window's rectangle,
// `docked` the docked window's current one, `screen` the main window's screen. Below and above
// take the main window's left and width and keep the docked window's height; the offset rule
// keeps its size; the automatic rule docks below when the main window's top is above the
// middle of the screen, else above.
QRect DockedPlace(const QRect& main, const QRect& docked, const QRect& screen,
                  const DockLook& look);

}  // namespace qrv::player
