// Window move by the window system, with a pointer-following fallback, and the press that
// becomes a move only when the pointer travels.
#include "platform/forms/WindowMove.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace qrv::forms {
namespace {

// Deletes the direct children of `window` named `name`: one helper of a kind at a time.
void ChildrenDelete(QWidget& window, const QString& name) {
  for (QObject* old : window.findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) delete old;
}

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

// The move of a press at `pressGlobal` with the pointer now at `nowGlobal`: the window system's
// move, else the follower, which puts the window under the pointer at once.
bool MoveStart(QWidget& window, QPoint pressGlobal, QPoint nowGlobal) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWindow* handle = window.windowHandle(); handle && handle->startSystemMove()) return true;
  ChildrenDelete(window, PointerFollower::Name());
  const QPoint grabOffset = pressGlobal - window.pos();
  new PointerFollower(window, grabOffset);
  window.move(nowGlobal - grabOffset);
  return false;
}

// Watches the pointer after a left press and starts the move once it has travelled the drag
// distance; deletes itself when the move starts or the press ends. A child of the window.
class DragGate final : public QObject {
 public:
  DragGate(QWidget& window, QPoint pressGlobal)
      : QObject(&window), window_(&window), press_(pressGlobal) {
    setObjectName(Name());
    qApp->installEventFilter(this);
  }
  static QString Name() { return QStringLiteral("qrv_drag_gate"); }
  ~DragGate() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
      Finish();
    } else if (type == QEvent::MouseMove) {
      const auto* me = static_cast<QMouseEvent*>(event);
      const QPoint now = me->globalPosition().toPoint();
      if (!me->buttons().testFlag(Qt::LeftButton)) {
        Finish();
      } else if ((now - press_).manhattanLength() >= QApplication::startDragDistance()) {
        Finish();
        if (window_) MoveStart(*window_, press_, now);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The same event reaches the window and then the widget: stop watching at once.
  void Finish() {
    qApp->removeEventFilter(this);
    deleteLater();
  }

  QPointer<QWidget> window_;
  QPoint press_;
};

}  // namespace

bool WindowMoveStart(QWidget& widget) {
  const QPoint now = QCursor::pos();
  return MoveStart(*widget.window(), now, now);
}

void WindowDragArm(QWidget& widget, QPoint pressGlobal) {
  QWidget& window = *widget.window();
  ChildrenDelete(window, DragGate::Name());
  new DragGate(window, pressGlobal);
}

}  // namespace qrv::forms
