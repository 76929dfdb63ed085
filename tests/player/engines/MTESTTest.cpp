// Tests of the form `MTEST`: caption, placement, and the control following the form's size only
// once the form has been activated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "player/engines/MTEST.h"

namespace qrv::player {
namespace {

TEST(MTESTTest, LoadsCentredWithItsCaptionAndInitialSizes) {
  MTEST form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("RUREzavaz/WMAPlayer"));
  EXPECT_EQ(form.Activated(), 0);
  EXPECT_EQ(QSize(form.FormWidth(), form.FormHeight()), QSize(234, 53));  // 3510 x 795 twips
  EXPECT_EQ(form.MP().geometry(), QRect(0, 0, 239, 179));                 // 3585 x 2685 twips
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint centre = form.pos() + QPoint(form.FormWidth() / 2, form.FormHeight() / 2);
  EXPECT_LE((centre - screen.center()).manhattanLength(), 2);
}

TEST(MTESTTest, ControlFollowsTheFormSizeOnlyOnceActivated) {
  MTEST form;
  form.show();
  form.FormSizeSet(300, 200);
  EXPECT_EQ(form.MP().size(), QSize(239, 179));  // not activated yet: the control keeps its size

  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  EXPECT_EQ(form.Activated(), -1);
  form.FormSizeSet(328, 267);
  EXPECT_EQ(form.MP().size(), QSize(320, 240));  // the form less 8 x 27 pixels of frame
}

}  // namespace
}  // namespace qrv::player
