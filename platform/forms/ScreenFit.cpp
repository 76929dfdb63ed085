// Pulling a window back onto the screens.
#include "platform/forms/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace qrv::forms {
namespace {

std::int64_t Area(const QRect& r) { return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height(); }

const QRect& TargetArea(const QRect& frame, const QList<QRect>& areas) {
  const auto overlap = [&frame](const QRect& a, const QRect& b) {
    return Area(frame.intersected(a)) < Area(frame.intersected(b));
  };
  const QRect& most = *std::max_element(areas.begin(), areas.end(), overlap);
  if (Area(frame.intersected(most)) > 0) return most;
  return areas.front();  // the primary screen
}

// Waits for the first event after which `window` has a frame, keeps it on the screens then and
// goes.
class FramedWatch final : public QObject {
 public:
  explicit FramedWatch(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
  }

  // Any event will do: a window manager that frames the window where it stands sends the window
  // no move or resize.
  bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override {
    if (window_.frameGeometry() != window_.geometry()) {
      window_.removeEventFilter(this);
      OnScreenKeep(window_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

QRect OnScreenPlace(const QRect& frame, const QList<QRect>& allAreas) {
  QList<QRect> areas;
  for (const QRect& a : allAreas) {
    if (!a.isEmpty()) areas << a;
  }
  if (areas.isEmpty() || frame.isEmpty()) return frame;
  QRegion covered;
  for (const QRect& a : areas) covered += a;
  if (QRegion(frame).subtracted(covered).isEmpty()) return frame;
  const QRect& area = TargetArea(frame, areas);
  QRect placed = frame;
  // right and bottom first, so that a frame larger than the area keeps its top-left inside
  if (placed.right() > area.right()) placed.moveRight(area.right());
  if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
  if (placed.left() < area.left()) placed.moveLeft(area.left());
  if (placed.top() < area.top()) placed.moveTop(area.top());
  return placed;
}

QList<QRect> ScreenAreas() {
  QList<QRect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) areas << primary->availableGeometry();
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) areas << screen->availableGeometry();
  }
  return areas;
}

QString ScreenLayoutName(QList<QRect> screens) {
  std::sort(screens.begin(), screens.end(), [](const QRect& a, const QRect& b) {
    return std::pair(a.left(), a.top()) < std::pair(b.left(), b.top());
  });
  QStringList parts;
  for (const QRect& r : screens) {
    parts
        << QStringLiteral("%1x%2_%3_%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
  }
  return parts.join(u'+');
}

QString ScreenLayoutName() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->geometry();
  return ScreenLayoutName(screens);
}

void OnScreenKeep(QWidget& widget) {
  QWidget& window = *widget.window();
  const QRect frame = window.frameGeometry();
  const QRect placed = OnScreenPlace(frame, ScreenAreas());
  if (placed != frame) window.move(window.pos() + (placed.topLeft() - frame.topLeft()));
}

void OnScreenKeepWhenFramed(QWidget& widget) {
  QWidget& window = *widget.window();
  if (window.frameGeometry() != window.geometry())
    OnScreenKeep(window);
  else
    new FramedWatch(window);  // owned by the window; deletes itself once it has acted
}

}  // namespace qrv::forms
