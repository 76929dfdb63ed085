// Keeping a window's rectangle on the screens that are there now.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace qrv::forms {

// Where a window's frame rectangle goes so that no part of it lies off every screen, given
// the screens' available areas: unchanged when the areas together cover it; otherwise moved,
// not resized, into the area it overlaps most (the nearest one when it overlaps none). A frame
// larger than that area keeps its top-left corner inside, where a borderless window has its
// face and a framed one its title bar. No areas: unchanged.
QRect OnScreenPlace(const QRect& frame, const QList<QRect>& areas);

// Moves the top-level `window` so that its frame lies on the screens' available areas as
// OnScreenPlace says; nothing when it already does.
void OnScreenKeep(QWidget& window);

// OnScreenKeep now when the window manager has framed `window`, else once it has: a frame's
// edges are known only then, so a window placed before may stick out by its border.
void OnScreenKeepWhenFramed(QWidget& window);

// The available areas of the screens there are now.
QList<QRect> ScreenAreas();

}  // namespace qrv::forms
