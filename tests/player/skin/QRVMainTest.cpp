// Main window built from the built-in face: controls, outline, drag, close and minimise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/PlayerContext.h"
#include "player/skin/BuiltInLayout.h"
#include "player/skin/QRVMain.h"
#include "player/support/RecordingFace.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

using namespace qrv::player;
using qrv::forms::PictureBox;

namespace {

// The event carries the local point and its global position, and is delivered at once through
// sendEvent rather than queued.
void MouseSend(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  const QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Press then release at (2, 2), inside any control this clicks.
void Click(QWidget* target) {
  const QPoint p(2, 2);
  MouseSend(target, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  MouseSend(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// The context owns the window. It is declared after home and messages, so the window is destroyed
// before them.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context.startup.buildPermitted = true;
    context.skin.seekBaseLineColor = qrv::forms::Rgb(128, 128, 255);
    context.mainWindow = std::make_unique<QRVMain>(context);
  }
  QRVMain& Main() { return *context.mainWindow; }
  const MainControls& C() { return Main().Controls(); }

  qrv::test::TempHome home;
  qrv::test::ScriptedMessages messages;
  PlayerContext context;
};

// The face contract shared by the window and the recording face.
void FaceContractCheck(Face& face) {
  face.InfoLineSet(3, QStringLiteral("three"));
  face.InfoLineSet(5, QStringLiteral("ignored"));
  EXPECT_EQ(QStringLiteral("three"), face.InfoLine(3));
  EXPECT_TRUE(face.InfoLine(0).isEmpty());
  EXPECT_TRUE(face.InfoLine(5).isEmpty());
  EXPECT_EQ(253, face.SeekBarWidth());
  face.TimerEnable(FaceTimer::Tclock, true);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
  face.TimerEnable(FaceTimer::Tclock, false);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

}  // namespace

TEST_F(MainWindowTest, BuildsTheBuiltInFaceWithEveryControlInPlace) {
  // The load is expected to return false before the checks go on.
  ASSERT_FALSE(Main().Form_Loads());
  EXPECT_EQ(QSize(288, 142), Main().size());
  EXPECT_EQ(QStringLiteral("RUREzavazLite"), Main().windowTitle());
  EXPECT_FALSE(Main().windowIcon().isNull());
  EXPECT_TRUE(Main().windowFlags().testFlag(Qt::FramelessWindowHint));
  // After loading, the play state is 2.
  EXPECT_EQ(2, context.playback.playState);
  EXPECT_EQ(QStringLiteral("RUREzavazLiteVer1.64"), Main().InfoLine(1));
  EXPECT_EQ(QStringLiteral("MIDI/WAVE/AVI/MP3PLAYER"), Main().InfoLine(2));

  const QImage& face = C().Picture1->Image();
  ASSERT_EQ(QSize(layout::kFaceWidth, layout::kFaceHeight), face.size());
  // The face picture and the boxes p2 and PTAG stay hidden; the controls show pieces of the face
  // instead.
  EXPECT_TRUE(C().Picture1->isHidden());
  EXPECT_TRUE(C().p2->isHidden());
  EXPECT_TRUE(C().PTAG->isHidden());

  // every control at its built-in place, fully inside the outline and showing the face there
  const QRegion outline = Main().mask();
  // The outline leaves out the corner (0, 0), so it is not the full window rectangle.
  EXPECT_FALSE(outline.contains(QPoint(0, 0)));
  for (const auto& place : layout::kButtons) {
    SCOPED_TRACE(place.name);
    const auto* box = Main().findChild<PictureBox*>(QString::fromLatin1(place.name));
    ASSERT_NE(nullptr, box);
    const QRect rect(place.left, place.top, place.width, place.height);
    EXPECT_EQ(rect, box->geometry());
    EXPECT_EQ(QRegion(rect), outline.intersected(rect));
    // A button's image must equal the face cropped to the button's rectangle.
    EXPECT_EQ(face.copy(rect), box->Image());
  }
  EXPECT_EQ(QRect(146, 17, 10, 7), C().jyou->geometry());
  for (const auto& place : layout::kPanelBoxes) {
    const QRect rect = Main().findChild<PictureBox*>(QString::fromLatin1(place.name))->geometry();
    EXPECT_EQ(QRegion(rect), outline.intersected(rect)) << place.name;
  }
  // the seek bar's base line in the base-line colour, across the whole bar
  const QRgb line = qRgb(128, 128, 255);
  // The base line runs along row 2 from x 0 to x 252, the 253-pixel seek bar width; row 0 keeps
  // another colour.
  EXPECT_EQ(line, C().Pic->Image().pixel(0, 2));
  EXPECT_EQ(line, C().Pic->Image().pixel(252, 2));
  EXPECT_NE(line, C().Pic->Image().pixel(10, 0));
}

TEST_F(MainWindowTest, WithoutBuildPermissionItOnlyHides) {
  // Without build permission, loading hides the window and sets no outline.
  context.startup.buildPermitted = false;
  EXPECT_FALSE(Main().Form_Loads());
  EXPECT_FALSE(Main().isVisible());
  EXPECT_TRUE(Main().mask().isEmpty());
}

TEST_F(MainWindowTest, CloseButtonWritesTheScreenPosition) {
  ASSERT_FALSE(Main().Form_Loads());
  Main().show();
  Main().move(33, 44);
  // Image8 closes the window. It writes the screen width and the window position 33, 44 under
  // "VGA", and sets analyzerRunFlag to -1.
  Click(C().Image8);
  EXPECT_FALSE(Main().isVisible());
  const QString width = QString::number(Main().screen()->geometry().width());
  EXPECT_EQ(width, qrv::profile::IniTextRead("VGA", "VGA", {}));
  EXPECT_EQ(33, qrv::profile::IniIntRead("VGA", "Left", -1));
  EXPECT_EQ(44, qrv::profile::IniIntRead("VGA", "Top", -1));
  EXPECT_EQ(-1, context.playback.analyzerRunFlag);
}

TEST_F(MainWindowTest, MinimiseButtonMinimises) {
  ASSERT_FALSE(Main().Form_Loads());
  Main().show();
  // Image9 minimises the window.
  Click(C().Image9);
  EXPECT_TRUE(Main().windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(MainWindowTest, DraggingTheFaceMovesTheWindowUnlessFixed) {
  ASSERT_FALSE(Main().Form_Loads());
  Main().show();
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed" : "free");
    // formFixed 1 pins the window, so the same drag leaves it at 100, 100; with 0, a drag of (30,
    // 12) moves it to 130, 112.
    context.settings.record.formFixed = fixed ? 1 : 0;
    Main().move(100, 100);
    QWidget* pm = C().PM;
    const QPoint start(5, 5);
    // Puts the system cursor at the pressed point, matching the synthetic events' global
    // positions.
    QCursor::setPos(pm->mapToGlobal(start));
    MouseSend(pm, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    MouseSend(pm, QEvent::MouseMove, start + QPoint(30, 12), Qt::NoButton, Qt::LeftButton);
    MouseSend(pm, QEvent::MouseButtonRelease, start + QPoint(30, 12), Qt::LeftButton, Qt::NoButton);
    // Runs pending events so any move caused by the drag has taken effect before the position is
    // read.
    QApplication::processEvents();
    EXPECT_EQ(fixed ? QPoint(100, 100) : QPoint(130, 112), Main().pos());
    // after the release the window no longer follows the pointer
    MouseSend(pm, QEvent::MouseMove, start + QPoint(80, 80), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(fixed ? QPoint(100, 100) : QPoint(130, 112), Main().pos());
  }
}

TEST_F(MainWindowTest, TheWindowAndTheRecordingFaceKeepTheSameFaceContract) {
  ASSERT_FALSE(Main().Form_Loads());
  FaceContractCheck(Main());
  qrv::test::RecordingFace recording;
  FaceContractCheck(recording);
  // The recording face logs each call as text, starting with the first info-line set.
  EXPECT_EQ(QStringLiteral("InfoLineSet(3,three)"), recording.calls.first());
}
