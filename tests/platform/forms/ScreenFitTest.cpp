// Window rectangles pulled back onto the screens that are there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/forms/ScreenFit.h"

using qrv::forms::OnScreenKeep;
using qrv::forms::OnScreenPlace;

TEST(ScreenFit, RectanglesAgainstScreens) {
  const QRect one(0, 0, 1024, 768);
  const QRect left(0, 0, 1280, 1024);
  const QRect right(1280, 200, 1024, 768);  // lower and shorter, beside the first
  const QRect panel(0, 30, 800, 570);       // a screen with a top panel taken off
  // Worked example, "off the right": 900 + 288 = 1188 passes 1024, so x becomes 1024 - 288 = 736.
  // With no screen holding the window, the first area is used: the left screen gives 1280 - 288 =
  // 992 and 1024 - 142 = 882, and the right screen gives 2304 - 288 = 2016 and 968 - 142 = 826. A
  // window larger than its screen goes to the top left, not shrunk. A window over the gap above
  // the shorter right screen (y < 200) is pulled onto the left screen at 992.
  const struct {
    const char* name;
    QRect frame;
    QList<QRect> areas;
    QRect expected;
  } cases[] = {
      {"inside", {100, 100, 288, 142}, {one}, {100, 100, 288, 142}},
      {"exactly the screen", one, {one}, one},
      {"off the right", {900, 100, 288, 142}, {one}, {736, 100, 288, 142}},
      {"off the bottom", {100, 700, 288, 142}, {one}, {100, 626, 288, 142}},
      {"off the top left", {-50, -20, 288, 142}, {one}, {0, 0, 288, 142}},
      {"under the panel", {10, 10, 288, 142}, {panel}, {10, 30, 288, 142}},
      {"far away", {5000, 4000, 288, 142}, {one}, {736, 626, 288, 142}},
      {"larger than the screen keeps its top left",
       {-10, -10, 1100, 900},
       {one},
       {0, 0, 1100, 900}},
      // two screens side by side: a window across both stays, one over the gap is pulled
      {"across two screens", {1200, 300, 288, 142}, {left, right}, {1200, 300, 288, 142}},
      {"part above the shorter screen",
       {1400, 150, 288, 142},
       {left, right},
       {1400, 200, 288, 142}},
      {"mostly on the left screen", {1100, 150, 288, 142}, {left, right}, {992, 150, 288, 142}},
      {"screen taken away", {1500, 300, 288, 142}, {left}, {992, 300, 288, 142}},
      // off every screen (stored on a screen that is gone): back on the primary, the first
      {"off both: the primary", {2400, 1100, 288, 142}, {left, right}, {992, 882, 288, 142}},
      {"off both: the primary on the right",
       {2400, 1100, 288, 142},
       {right, left},
       {2016, 826, 288, 142}},
      {"left of a gone screen", {-1500, 100, 288, 142}, {right, left}, {1280, 200, 288, 142}},
      {"no screens", {5000, 4000, 288, 142}, {}, {5000, 4000, 288, 142}},
      {"empty areas are no screens", {900, 100, 288, 142}, {QRect(), one}, {736, 100, 288, 142}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case goes through OnScreenPlace alone, with the areas passed in, so no real screen is
    // involved.
    EXPECT_EQ(c.expected, OnScreenPlace(c.frame, c.areas));
  }
}

TEST(ScreenFit, LayoutNamesAreTheSameForTheSameArrangementOnly) {
  const QRect a(0, 0, 1920, 1080);
  const QRect b(1920, 0, 1280, 1024);
  const QRect bLeft(-1280, 0, 1280, 1024);
  // The areas are listed as WxH_X_Y joined by '+', in the same order whatever order they are
  // passed in; here the left-most comes first.
  EXPECT_EQ(QStringLiteral("1920x1080_0_0+1280x1024_1920_0"), qrv::forms::ScreenLayoutName({b, a}));
  EXPECT_EQ(qrv::forms::ScreenLayoutName({a, b}), qrv::forms::ScreenLayoutName({b, a}));
  EXPECT_NE(qrv::forms::ScreenLayoutName({a, b}), qrv::forms::ScreenLayoutName({a, bLeft}));
  EXPECT_NE(qrv::forms::ScreenLayoutName({a, b}), qrv::forms::ScreenLayoutName({a}));
  EXPECT_EQ(QStringLiteral("1280x1024_-1280_0+1920x1080_0_0"),
            qrv::forms::ScreenLayoutName({a, bLeft}));
  // No areas gives an empty name.
  EXPECT_EQ(QString(), qrv::forms::ScreenLayoutName(QList<QRect>{}));
}

TEST(ScreenFit, WindowIsMovedOntoTheScreenItLeaves) {
  // This uses the real primary screen, so the expected positions follow its available area.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(200, 100);
  window.move(area.right() - 50, area.bottom() - 20);
  OnScreenKeep(window);
  // QRect::right() is left + width - 1, so a 200 x 100 window flush with the bottom-right starts
  // 199 and 99 pixels before that corner.
  EXPECT_EQ(area.bottomRight() - QPoint(199, 99), window.pos());
  window.move(area.topLeft() + QPoint(7, 9));
  OnScreenKeep(window);
  // A window already inside the area keeps its position.
  EXPECT_EQ(area.topLeft() + QPoint(7, 9), window.pos());
}
