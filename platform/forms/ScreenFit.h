// Keeping a window's rectangle on the screens that are there now.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace qrv::forms {

// Where a window's frame rectangle goes so that no part of it lies off every screen, given
// the screens' available areas, the primary screen's first: unchanged when the areas together
// cover it; otherwise moved, not resized, into the area it overlaps most, or into the primary
// screen's when it overlaps none (its screen is gone). A frame larger than that area keeps its
// top-left corner inside, where a borderless window has its face and a framed one its title
// bar. No areas: unchanged.
QRect OnScreenPlace(const QRect& frame, const QList<QRect>& areas);

// Moves the top-level `window` so that its frame lies on the screens' available areas as
// OnScreenPlace says; nothing when it already does.
void OnScreenKeep(QWidget& window);

// OnScreenKeep now when the window manager has framed `window`, else once it has: a frame's
// edges are known only then, so a window placed before may stick out by its border.
void OnScreenKeepWhenFramed(QWidget& window);

// The available areas of the screens there are now, the primary screen's first.
QList<QRect> ScreenAreas();

// A name for an arrangement of screens (their whole rectangles, in any order): each screen's
// size and place, ordered by place, so the same monitors in the same arrangement always give
// the same name, made of digits and "x", "_", "+", "-" only. No screens: empty.
QString ScreenLayoutName(QList<QRect> screens);
// The name of the arrangement of the screens there are now.
QString ScreenLayoutName();

}  // namespace qrv::forms
