// Mouse events sent straight to a widget, as a hand on the mouse makes them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qrv::test {

// One mouse event at `local` (widget pixels) with `button` changing and `buttons` held after it.
inline void MouseSend(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
  const QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A left click near the widget's top-left corner: pressed and released in place.
inline void Click(QWidget* target, QPoint at = {2, 2}) {
  MouseSend(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  MouseSend(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

}  // namespace qrv::test
