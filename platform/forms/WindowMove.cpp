// Window move by the window system, with a pointer-following fallback.
#include "platform/forms/WindowMove.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace qrv::forms {
namespace {

// Follows the pointer with the window until the left button is released; deletes itself then.
// A child of the window, so it never outlives it.
class PointerFollower final : public QObject {
 public:
  PointerFollower(QWidget& window, QPoint grabOffset)
      : QObject(&window), window_(&window), grabOffset_(grabOffset) {
    setObjectName(Name());
    qApp->installEventFilter(this);
  }
  static QString Name() { return QStringLiteral("qrv_pointer_follower"); }
  ~PointerFollower() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      const auto* me = static_cast<QMouseEvent*>(event);
      if (window_) window_->move(me->globalPosition().toPoint() - grabOffset_);
      return false;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      qApp->removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> window_;
  QPoint grabOffset_;  // pointer position relative to the window's top-left corner
};

}  // namespace

bool WindowMoveStart(QWidget& widget) {
  QWidget& window = *widget.window();
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWindow* handle = window.windowHandle(); handle && handle->startSystemMove()) return true;
  // one follower at a time
  for (QObject* old :
       window.findChildren<QObject*>(PointerFollower::Name(), Qt::FindDirectChildrenOnly))
    delete old;
  new PointerFollower(window, QCursor::pos() - window.pos());
  return false;
}

}  // namespace qrv::forms
