// Where a docked window goes against the main window, by its docking rule and offsets.
#pragma once

#include <QRect>
#include <array>

#include "player/skin/SkinLayout.h"

namespace qrv::player {

// The docked window's new rectangle (screen pixels). `main` is the main window's rectangle,
// `docked` the docked window's current one, `screen` the main window's screen. Below and above
// take the main window's left and width and keep the docked window's height; the offset rule
// keeps its size; the automatic rule docks below when the main window's top is above the
// middle of the screen, else above.
QRect DockedPlace(const QRect& main, const QRect& docked, const QRect& screen,
                  const DockLook& look);

// Whether the docked windows wear the built-in face: no skin gave them a look or a rule, so the
// automatic rule would lay the lyrics window exactly over the play-list window.
bool BuiltInDockLooks(const std::array<DockLook, 2>& looks);

// The lyrics window's rectangle `lyrics` (placed by DockedPlace) moved beside the play-list
// window's `list`, on the same side of the main window: right of it, or left of it when the
// screen's available area `screen` has room there only.
QRect LyricsBesidePlace(const QRect& list, const QRect& lyrics, const QRect& screen);

}  // namespace qrv::player
