// Main window built from the built-in face: controls, outline, drag, close and minimise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <optional>

#include "platform/audio/AudioOutput.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/PlayerContext.h"
#include "player/control/PlayerVolume.h"
#include "player/mainwindow/DockPlacement.h"
#include "player/mainwindow/KeyTable.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/SeekTooltip.h"
#include "player/skin/BuiltInLayout.h"
#include "support/EventWait.h"
#include "support/MouseSend.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TimerFire.h"
#include "support/player/RecordingFace.h"
#include "support/player/RecordingTransport.h"

// The window system's mouse entry (QtGui): events through it take the way a real pointer's do,
// double-click detection included.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

using namespace qrv::player;
using qrv::forms::PictureBox;
using qrv::test::Click;
using qrv::test::MouseSend;

// Texts read as texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

// A pointer on a shown window: presses, moves and releases at screen pixels, with its own
// clock so that two presses count as a double click only when meant to.
class Pointer {
 public:
  // The widget must already be shown: its window handle is taken once here and dereferenced, and
  // Qt gives no handle before the widget has a native window.
  explicit Pointer(QWidget& window) : window_(*window.windowHandle()) {}
  // A press reports the left button both as the one that changed and as held. The move after it
  // then carries the held button and counts as a drag.
  void Press(QPoint at) { Send(at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress); }
  // A move reports whatever the last event left held, so a move after a release is a plain hover.
  void Move(QPoint at) { Send(at, held_, Qt::NoButton, QEvent::MouseMove); }
  // A release reports the left button as the one that changed, with nothing held afterwards.
  void Release(QPoint at) { Send(at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease); }
  // Time passes beyond any double-click interval.
  void Pause() { time_ += 5000; }

 private:
  // The held state is stored before sending so that the next Move repeats it. Each event advances
  // the clock by 20 ms, so a press, release, press, release arrives within 60 ms and reaches the
  // double-click test.
  void Send(QPoint at, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type) {
    held_ = state;
    time_ += 20;
    // The event carries both the window-local point, mapped from the screen pixel, and the screen
    // pixel itself, as a real pointer's event does.
    qt_handleMouseEvent(&window_, window_.mapFromGlobal(QPointF(at)), QPointF(at), state, button,
                        type, Qt::NoModifier, time_);
    // Pending events are delivered before returning, so a caller can check the window's position
    // or state right after each call.
    QApplication::processEvents();
  }

  QWindow& window_;
  Qt::MouseButtons held_ = Qt::NoButton;
  // The clock starts well above zero and only grows, so each event is stamped later than the one
  // before.
  int time_ = 100000;
};

// The fixture builds the context and the main window but leaves the build to each test. Members
// are destroyed in reverse order, so the context and its window go before the scripted messages
// and the temporary home.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this flag, the build only hides the window.
    context.startup.buildPermitted = true;
    // The seek bar later draws its base line in this colour, and a test checks its pixels against
    // it.
    context.skin.seekBaseLineColor = qrv::forms::Rgb(128, 128, 255);
    context.mainWindow = std::make_unique<QRVMain>(context.WindowOwners());
  }
  QRVMain& Main() { return *context.mainWindow; }
  // The table of the window's controls, indexed by Control.
  const qrv::display::FaceBoxes& C() { return Main().Controls(); }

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
  // The bar is 253 pixels wide, so its last column is 252, the one the seek-bar pixel check reads.
  EXPECT_EQ(253, face.SeekBarWidth());
  // Switching the clock timer must not switch the analyzer timer with it.
  face.TimerEnable(FaceTimer::Tclock, true);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Pmt));
  face.TimerEnable(FaceTimer::Tclock, false);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
}

}  // namespace

TEST_F(MainWindowTest, BuildsTheBuiltInFaceWithEveryControlInPlace) {
  // The build runs here rather than in SetUp, so a test can change the context before the window
  // is built.
  ASSERT_FALSE(Main().Form_Loads());
  // The built-in face is 288 by 142. The docking tests later rely on the 142 height when they
  // place windows below the face.
  EXPECT_EQ(QSize(288, 142), Main().size());
  EXPECT_EQ(QStringLiteral("RUREzavazLite"), Main().windowTitle());
  EXPECT_FALSE(Main().windowIcon().isNull());
  EXPECT_TRUE(Main().windowFlags().testFlag(Qt::FramelessWindowHint));
  // Play state 2 is stopped, the same value the key tests call kStopped.
  EXPECT_EQ(2, context.playback.playState);
  EXPECT_EQ(QStringLiteral("RUREzavazLiteVer1.64"), Main().InfoLine(1));
  EXPECT_EQ(QStringLiteral("MIDI/WAVE/AVI/MP3PLAYER"), Main().InfoLine(2));

  // The whole face image lives in the hidden Picture1 box. Every button shows the part of it cut
  // out at the button's place.
  const QImage& face = C()[Control::Picture1]->Image();
  ASSERT_EQ(QSize(layout::kFaceWidth, layout::kFaceHeight), face.size());
  EXPECT_TRUE(C()[Control::Picture1]->isHidden());
  EXPECT_FALSE(C()[Control::p2]->isHidden());  // the panel reset shows the title box
  EXPECT_TRUE(C()[Control::PTAG]->isHidden());

  // every control at its built-in place, fully inside the outline and showing the face there
  const QRegion outline = Main().mask();
  // The outline leaves out the top-left corner, so the window is not a plain rectangle.
  EXPECT_FALSE(outline.contains(QPoint(0, 0)));
  // For each button: its geometry matches the layout, the outline covers it fully (the
  // intersection equals the whole rectangle), and its image is the matching cut of the face.
  for (const auto& place : layout::kControls) {
    if (place.role != Role::Button) continue;
    SCOPED_TRACE(place.name);
    const auto* box = Main().findChild<PictureBox*>(QString::fromLatin1(place.name));
    ASSERT_NE(nullptr, box);
    const QRect rect(place.left, place.top, place.width, place.height);
    EXPECT_EQ(rect, box->geometry());
    EXPECT_EQ(QRegion(rect), outline.intersected(rect));
    EXPECT_EQ(face.copy(rect), box->Image());
  }
  // The jyou control is checked at its own fixed rectangle, outside the loop.
  EXPECT_EQ(QRect(146, 17, 10, 7), C()[Control::jyou]->geometry());
  // Panels must lie inside the outline, but their images are not compared with the face.
  for (const auto& place : layout::kControls) {
    if (place.role != Role::Panel) continue;
    const QRect rect = Main().findChild<PictureBox*>(QString::fromLatin1(place.name))->geometry();
    EXPECT_EQ(QRegion(rect), outline.intersected(rect)) << place.name;
  }
  // the seek bar's base line in the base-line colour, across the whole bar
  const QRgb line = qRgb(128, 128, 255);
  // Row 2 carries the base line at column 0 and at column 252, the first and last of the bar's 253
  // columns. Row 0 stays free of it.
  EXPECT_EQ(line, C()[Control::Pic]->Image().pixel(0, 2));
  EXPECT_EQ(line, C()[Control::Pic]->Image().pixel(252, 2));
  EXPECT_NE(line, C()[Control::Pic]->Image().pixel(10, 0));
}

TEST_F(MainWindowTest, WithoutBuildPermissionItOnlyHides) {
  context.startup.buildPermitted = false;
  // Without permission, the window is neither shown nor given an outline.
  EXPECT_FALSE(Main().Form_Loads());
  EXPECT_FALSE(Main().isVisible());
  EXPECT_TRUE(Main().mask().isEmpty());
}

TEST_F(MainWindowTest, CloseButtonWritesTheScreenPosition) {
  ASSERT_FALSE(Main().Form_Loads());
  Main().show();
  Main().move(33, 44);
  // Image8 is the close button. Besides hiding the window, it stores the screen width and the
  // window's position under "VGA" and sets the analyzer run flag to -1.
  Click(C()[Control::Image8]);
  EXPECT_FALSE(Main().isVisible());
  // The width is stored as text, so it is compared as a decimal string.
  const QString width = QString::number(Main().screen()->geometry().width());
  EXPECT_EQ(width, qrv::profile::IniTextRead("VGA", "VGA", {}));
  EXPECT_EQ(33, qrv::profile::IniIntRead("VGA", "Left", -1));
  EXPECT_EQ(44, qrv::profile::IniIntRead("VGA", "Top", -1));
  EXPECT_EQ(-1, context.playback.analyzerRunFlag);
}

TEST_F(MainWindowTest, MinimiseButtonMinimises) {
  ASSERT_FALSE(Main().Form_Loads());
  Main().show();
  Click(C()[Control::Image9]);
  EXPECT_TRUE(Main().windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(MainWindowTest, DraggingTheFaceMovesTheWindowUnlessFixed) {
  ASSERT_FALSE(Main().Form_Loads());
  Main().show();
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed" : "free");
    context.settings.record.formFixed = fixed ? 1 : 0;
    Main().move(100, 100);
    QWidget* pm = C()[Control::PM];
    const QPoint start(5, 5);
    // The system cursor is put at the press point first, so it agrees with the events sent.
    QCursor::setPos(pm->mapToGlobal(start));
    MouseSend(pm, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The move still reports the left button as held, so the face reads it as a drag of 30 by 12
    // pixels, which a free window follows exactly.
    MouseSend(pm, QEvent::MouseMove, start + QPoint(30, 12), Qt::NoButton, Qt::LeftButton);
    MouseSend(pm, QEvent::MouseButtonRelease, start + QPoint(30, 12), Qt::LeftButton, Qt::NoButton);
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
  // The recording face passes the same checks and logs each call as text, so its first entry is
  // the first info-line set.
  FaceContractCheck(recording);
  EXPECT_EQ(QStringLiteral("InfoLineSet(3,three)"), recording.calls.first());
}

// ---- input, docking, timers and unload ---------------------------------------------------

namespace {

// One object serves as both the pop-up menu and the tools menu. It logs every call in one list, so
// the order of calls across both interfaces can be checked.
class RecordingMenus final : public PopupMenu, public ToolsMenu {
 public:
  void Refresh() override { calls << QStringLiteral("Refresh"); }
  void Popup(const QPoint&) override { calls << QStringLiteral("Popup"); }
  void ItemEnable(FaceMenuItem, bool on) override {
    calls << QStringLiteral("ItemEnable(%1)").arg(on);
  }
  void CommandRun(MenuCommand command) override {
    calls << QStringLiteral("CommandRun(%1)").arg(static_cast<int>(command));
  }
  void Show_Menu(QWidget&, const QString& file) override {
    calls << QStringLiteral("Show_Menu(%1)").arg(file);
  }
  QStringList calls;
};

class RecordingAnalyzer final : public AnalyzerHook {
 public:
  void AnalyzerDraw(std::int16_t style) override { calls << QStringLiteral("Draw(%1)").arg(style); }
  // The loop stays marked as running until the test clears the flag, as frames that pace
  // themselves would.
  void AnalyzerLoop() override {
    calls << QStringLiteral("Loop");
    looping = true;
  }
  bool LoopRunning() const override { return looping; }
  // The main window's end-of-loop callback is kept so that the test can call it when it wants the
  // loop to end.
  void LoopEndedCall(std::function<void()> call) override { ended = std::move(call); }
  QStringList calls;
  bool looping = false;         // the high-speed frames run
  std::function<void()> ended;  // what the main window wants told when they end
};

// Presses and double clicks report the button as held; a release reports nothing held. The default
// point (2, 2) lies inside every button.
void ButtonSend(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at = {2, 2}) {
  MouseSend(target, type, at, button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button));
}

// Only a key press is sent, with no release. The default key is the context-menu key.
void KeySend(QWidget* target, Qt::KeyboardModifiers modifiers, int key = Qt::Key_Menu) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
}

void WheelSend(QWidget* target, int angle) {
  const QPointF at(5, 5);
  // The vertical angle delta is the turn: 120 is one notch, positive turns up and negative turns
  // down.
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

// Drops `urls` at `at` (window pixels); true when the window took the drop.
bool DropSend(QWidget* window, const QList<QUrl>& urls, QPoint at, const QString& text = {}) {
  QMimeData data;
  // URLs and text are set only when given, so a text-only drag holds no URLs at all.
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  // A refused drag-enter ends the drop there. The drop event is sent only after the window has
  // taken the enter.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

// The window's timers are held still after the early tick, so no real tick adds to the calls.
void TimerFire(QWidget& window, const char* name) {
  // The timer fires once and is then held, so its own schedule adds no further calls.
  qrv::test::TimerFire(window, name, qrv::test::AfterFire::Hold);
}

// The recorders are attached before the build, so anything the build calls already lands in them.
class MainInputTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Main().TransportSet(&transport);
    Main().PopupMenuSet(&menus);
    Main().ToolsMenuSet(&menus);
    Main().AnalyzerSet(&analyzer);
    ASSERT_FALSE(Main().Form_Loads());
  }
  qrv::test::RecordingTransport transport;
  RecordingMenus menus;
  RecordingAnalyzer analyzer;
};

}  // namespace

TEST_F(MainInputTest, ButtonsAndTheSeekBarCallPlaybackControl) {
  // Each button click must give exactly one transport call; the calls are cleared before every
  // click.
  const std::pair<QWidget*, const char*> clicks[] = {
      {C()[Control::playb], "PlayStart"},   {C()[Control::stopb], "PlayStop"},
      {C()[Control::puse], "PauseToggle"},  {C()[Control::ffb], "StepForward"},
      {C()[Control::rrb], "StepBack"},      {C()[Control::skipf], "TrackSkip(1)"},
      {C()[Control::skipr], "TrackSkip(2)"}};
  for (const auto& [box, call] : clicks) {
    transport.calls.clear();
    Click(box);
    EXPECT_EQ(QStringList{QString::fromLatin1(call)}, transport.calls);
  }
  transport.calls.clear();
  // On the seek bar, a right press marks a section at the pixel, while left and middle presses
  // seek to it. The pixel x is passed on as it is.
  ButtonSend(C()[Control::Pic], QEvent::MouseButtonPress, Qt::RightButton, {40, 2});
  ButtonSend(C()[Control::Pic], QEvent::MouseButtonPress, Qt::LeftButton, {70, 2});
  ButtonSend(C()[Control::Pic], QEvent::MouseButtonPress, Qt::MiddleButton, {90, 2});
  EXPECT_EQ((QStringList{"SectionMark(40)", "SeekTo(70)", "SeekTo(90)"}), transport.calls);

  // holding the step-forward button changes the pitch only with double-speed seek on
  for (const int doubleSpeed : {0, 1}) {
    transport.calls.clear();
    context.settings.record.doubleSpeedSeek = static_cast<std::int16_t>(doubleSpeed);
    ButtonSend(C()[Control::ffb], QEvent::MouseButtonPress, Qt::LeftButton);
    ButtonSend(C()[Control::ffb], QEvent::MouseButtonRelease, Qt::LeftButton);
    const QStringList pitch{"Mp3StepPitchSet(4)", "Mp3StepPitchSet(1)", "StepForward"};
    EXPECT_EQ(doubleSpeed ? pitch : QStringList{"StepForward"}, transport.calls);
  }
}

TEST_F(MainInputTest, MenuButtonShowsThePopUpMenuOrTheToolsMenu) {
  transport.currentFile = QStringLiteral("/music/a.mp3");
  ButtonSend(C()[Control::Fmaniu], QEvent::MouseButtonPress, Qt::LeftButton);
  ButtonSend(C()[Control::Fmaniu], QEvent::MouseButtonRelease, Qt::LeftButton);
  ButtonSend(C()[Control::Fmaniu], QEvent::MouseButtonPress, Qt::RightButton);
  ButtonSend(C()[Control::Fmaniu], QEvent::MouseButtonRelease, Qt::RightButton);
  // The left button refreshes and then pops up the menu. The right button refreshes and then opens
  // the tools menu for the transport's current file.
  EXPECT_EQ((QStringList{"Refresh", "Popup", "Refresh", "Show_Menu(/music/a.mp3)"}), menus.calls);

  // without menus nothing is shown and nothing breaks
  Main().PopupMenuSet(nullptr);
  Main().ToolsMenuSet(nullptr);
  ButtonSend(C()[Control::Fmaniu], QEvent::MouseButtonRelease, Qt::LeftButton);
  KeySend(&Main(), Qt::ShiftModifier);
}

TEST_F(MainInputTest, ContextMenuKeyWithShiftOpensTheToolsMenuAndOtherwiseThePopUp) {
  const struct {
    Qt::KeyboardModifiers modifiers;
    QStringList calls;
  } cases[] = {
      {Qt::ShiftModifier, {"Show_Menu()"}},
      {Qt::ControlModifier, {"Refresh", "Popup"}},
      {Qt::NoModifier, {"Refresh", "Popup"}},
      {Qt::ShiftModifier | Qt::ControlModifier, {"Refresh", "Popup"}},
  };
  for (const auto& c : cases) {
    menus.calls.clear();
    KeySend(&Main(), c.modifiers);
    EXPECT_EQ(c.calls, menus.calls) << c.modifiers.toInt();
  }
  menus.calls.clear();
  // Shift on any other key opens no menu.
  QKeyEvent other(QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier);
  QApplication::sendEvent(&Main(), &other);
  EXPECT_TRUE(menus.calls.isEmpty());
}

// Each key is matched with its exact modifiers; only the arrows also accept the keypad modifier.
// Any other or extra modifier gives no command.
TEST(KeyTable, EachKeyHasItsCommandOnlyWithItsOwnModifiers) {
  using K = KeyCommand;
  const struct {
    int key;
    Qt::KeyboardModifiers held;
    std::optional<KeyCommand> command;
  } cases[] = {
      {Qt::Key_Space, Qt::NoModifier, K::PlayPause},
      {Qt::Key_Left, Qt::NoModifier, K::SeekBack},
      {Qt::Key_Right, Qt::KeypadModifier, K::SeekForward},  // the keypad's arrows too
      {Qt::Key_Up, Qt::NoModifier, K::VolumeUp},
      {Qt::Key_Down, Qt::KeypadModifier, K::VolumeDown},
      {Qt::Key_Z, Qt::NoModifier, K::Previous},
      {Qt::Key_X, Qt::NoModifier, K::Play},
      {Qt::Key_C, Qt::NoModifier, K::Pause},
      {Qt::Key_V, Qt::NoModifier, K::Stop},
      {Qt::Key_B, Qt::NoModifier, K::Next},
      {Qt::Key_O, Qt::ControlModifier, K::Open},
      {Qt::Key_L, Qt::ControlModifier, K::PlayList},
      {Qt::Key_F1, Qt::NoModifier, K::Manual},
      {Qt::Key_O, Qt::NoModifier, std::nullopt},
      {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
      {Qt::Key_Z, Qt::ControlModifier, std::nullopt},
      {Qt::Key_Space, Qt::ShiftModifier, std::nullopt},
      {Qt::Key_Left, Qt::AltModifier, std::nullopt},
      {Qt::Key_Menu, Qt::NoModifier, std::nullopt},  // the context-menu key keeps its own meaning
      {Qt::Key_A, Qt::NoModifier, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.command, KeyCommandOf(c.key, c.held)) << c.key << " " << c.held.toInt();
}

// Space, X and C act by the play state as a user of other players expects; the rest always.
TEST_F(MainInputTest, KeysDrivePlaybackByThePlayState) {
  // State 4 (repeat) counts as playing for Space. X in the playing state and C in the stopped
  // state do nothing. V, Z, B and the arrows act in any state.
  constexpr std::int16_t kStopped = 2, kPlaying = 1, kPaused = 3, kRepeat = 4;
  const struct {
    int key;
    std::int16_t state;
    QStringList calls;
  } cases[] = {
      {Qt::Key_Space, kStopped, {"PlayStart"}},
      {Qt::Key_Space, kPlaying, {"PauseToggle"}},
      {Qt::Key_Space, kRepeat, {"PauseToggle"}},
      {Qt::Key_Space, kPaused, {"PauseToggle"}},
      {Qt::Key_X, kStopped, {"PlayStart"}},
      {Qt::Key_X, kPaused, {"PauseToggle"}},
      {Qt::Key_X, kPlaying, {}},
      {Qt::Key_C, kPlaying, {"PauseToggle"}},
      {Qt::Key_C, kPaused, {"PauseToggle"}},
      {Qt::Key_C, kStopped, {}},
      {Qt::Key_V, kPlaying, {"PlayStop"}},
      {Qt::Key_Z, kPlaying, {"TrackSkip(2)"}},
      {Qt::Key_B, kStopped, {"TrackSkip(1)"}},
      {Qt::Key_Left, kPlaying, {"SeekStep(2,5)"}},
      {Qt::Key_Right, kPaused, {"SeekStep(1,5)"}},
  };
  for (const auto& c : cases) {
    transport.calls.clear();
    context.playback.playState = c.state;
    KeySend(&Main(), Qt::NoModifier, c.key);
    EXPECT_EQ(c.calls, transport.calls) << c.key << " in state " << c.state;
  }
  EXPECT_TRUE(menus.calls.isEmpty());
}

// Menu keys reach the menu as CommandRun with the command's numeric value. Bare O has no command,
// and the transport gets nothing.
TEST_F(MainInputTest, MenuKeysRunTheirMenuItems) {
  KeySend(&Main(), Qt::ControlModifier, Qt::Key_O);
  KeySend(&Main(), Qt::ControlModifier, Qt::Key_L);
  KeySend(&Main(), Qt::NoModifier, Qt::Key_F1);
  KeySend(&Main(), Qt::NoModifier, Qt::Key_O);  // no command
  EXPECT_EQ((QStringList{QStringLiteral("CommandRun(%1)").arg(int(MenuCommand::Open)),
                         QStringLiteral("CommandRun(%1)").arg(int(MenuCommand::PlayList)),
                         QStringLiteral("CommandRun(%1)").arg(int(MenuCommand::Manual))}),
            menus.calls);
  EXPECT_TRUE(transport.calls.isEmpty());
}

// The wheel (whole notches, fine turns added up) and the arrow keys move the volume in steps of
// 5 within 0..100; the output follows at once, the title line shows the volume for a moment, and
// the settings file gets the value when the window closes.
TEST_F(MainInputTest, WheelAndArrowKeysChangeTheVolumeAndShowIt) {
  // Trace from 80: one notch down gives 75 and Up gives 80. A half notch is kept until the next
  // half makes a full notch, giving 85. Five notches up reach 110, clamped to 100, and Up at 100
  // stays there. Thirty notches down clamp to 0, Down stays at 0, and Up gives 5.
  context.settings.record.volume = 80;
  PlayerVolume volume(context.settings);
  Main().VolumeSet(&volume);
  // The audio output is one shared instance, so its volume is reset to 100 at the end for the
  // tests that follow.
  const auto& audio = qrv::audio::AudioOutput::Instance();
  const struct {
    std::function<void()> input;
    int expected;
  } steps[] = {
      {[&] { WheelSend(&Main(), -120); }, 75},
      {[&] { KeySend(&Main(), Qt::NoModifier, Qt::Key_Up); }, 80},
      {[&] { WheelSend(&Main(), 60); }, 80},  // half a notch: nothing yet
      {[&] { WheelSend(&Main(), 60); }, 85},
      {[&] { WheelSend(&Main(), 120 * 5); }, 100},
      {[&] { KeySend(&Main(), Qt::KeypadModifier, Qt::Key_Up); }, 100},
      {[&] { WheelSend(&Main(), -120 * 30); }, 0},
      {[&] { KeySend(&Main(), Qt::NoModifier, Qt::Key_Down); }, 0},
      {[&] { KeySend(&Main(), Qt::NoModifier, Qt::Key_Up); }, 5},
  };
  int n = 0;
  for (const auto& step : steps) {
    step.input();
    EXPECT_EQ(step.expected, volume.Percent()) << "step " << n;
    EXPECT_EQ(step.expected, audio.Volume()) << "step " << n;
    ++n;
  }
  // The title line shows the volume until the notice timer fires.
  EXPECT_TRUE(context.panel.TitleNoticeShown());
  TimerFire(Main(), "VolumeNotice");
  EXPECT_FALSE(context.panel.TitleNoticeShown());
  // Right after the steps nothing is stored yet. Within three seconds of the changes pausing, the
  // last value, 5, is written.
  EXPECT_EQ(QStringLiteral("(none)"), qrv::profile::IniTextRead("QRVMAIN", "VOLUME", "(none)"))
      << "written once the changes pause, not at every step";
  const auto stored = [] { return qrv::profile::IniTextRead("QRVMAIN", "VOLUME", "(none)"); };
  EXPECT_TRUE(qrv::test::Within(3000, [&] { return stored() == QStringLiteral("5"); }));
  KeySend(&Main(), Qt::NoModifier, Qt::Key_Up);
  // One more Up makes 10, and closing the window writes that waiting change at once, without the
  // pause.
  Main().close();  // a change still waiting is written at once
  EXPECT_EQ(QStringLiteral("10"), stored());
  // The volume object is local to this test and the window outlives it, so the window must let go
  // of it first.
  Main().VolumeSet(nullptr);
  qrv::audio::AudioOutput::Instance().SetVolume(100);
}

TEST_F(MainInputTest, DroppedFilesReachDropOpenInTheirOrder) {
  const QList<QUrl> files{QUrl::fromLocalFile("/m/One.mp3"), QUrl::fromLocalFile("/m/two b.mid"),
                          QUrl::fromLocalFile("/m/three.wav")};
  // Drops land on the PM control's centre, which takes them.
  const QPoint onPM = C()[Control::PM]->geometry().center();
  EXPECT_TRUE(DropSend(&Main(), files, onPM));
  // A drop gives one DropOpen call with the paths in drop order, joined by '|'; spaces in names
  // are kept.
  EXPECT_EQ(QStringList{"DropOpen(/m/One.mp3|/m/two b.mid|/m/three.wav)"}, transport.calls);
  transport.calls.clear();
  Main().FilesOpen({"/m/c.mp3", "/m/a.mp3", "/m/b.mp3"});  // as handed over by a second start
  EXPECT_EQ(QStringList{"DropOpen(/m/c.mp3|/m/a.mp3|/m/b.mp3)"}, transport.calls);

  transport.calls.clear();
  // A drop on the bare face is taken. Drops on a button or on the PTRC1 control are refused, and
  // so is a drag that carries only text.
  EXPECT_TRUE(DropSend(&Main(), files.mid(0, 1), QPoint(4, 70)));  // the face itself
  EXPECT_FALSE(
      DropSend(&Main(), files, C()[Control::playb]->geometry().center()));  // not on a button
  EXPECT_FALSE(DropSend(&Main(), files, C()[Control::PTRC1]->geometry().center()));
  EXPECT_FALSE(DropSend(&Main(), {}, onPM, QStringLiteral("plain text")));
  EXPECT_EQ(QStringList{"DropOpen(/m/One.mp3)"}, transport.calls);
}

TEST_F(MainInputTest, AnalyzerKindStepsOnDoubleClickAndIsWritten) {
  const struct {
    int from;
    int to;
  } cases[] = {{38, 28}, {28, 29}, {15, 15}, {20, 20}, {0, 1}, {8, 9}, {41, 41}};
  for (const auto& c : cases) {
    context.settings.record.analyzerKind = static_cast<std::int16_t>(c.from);
    // The stored value is set to -5 first, so each expectation sees a fresh write.
    qrv::profile::IniWrite("QRVMAIN", "SPECTRAM", "-5");
    MouseSend(C()[Control::PM], QEvent::MouseButtonDblClick, {3, 3}, Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_EQ(c.to, context.settings.record.analyzerKind) << c.from;
    EXPECT_EQ(c.to, qrv::profile::IniIntRead("QRVMAIN", "SPECTRAM", 0)) << c.from;
  }
}

// A hand's double click moves the pointer a little between the presses; the style changes
// every time and the window stays where it is.
TEST_F(MainInputTest, EveryDoubleClickOnTheAnalyzerStepsTheStyleWithoutMovingTheWindow) {
  Main().show();
  Main().move(100, 100);
  context.settings.record.analyzerKind = 28;
  Pointer pointer(Main());
  const QPoint pm = Main().mapToGlobal(C()[Control::PM]->geometry().center());
  // The two-pixel jitter stays inside the drag distance, so neither click moves the window.
  const QPoint jitter(2, 1);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    // The pause keeps each double click from pairing with the previous one.
    pointer.Pause();
    pointer.Press(pm);
    pointer.Move(pm + jitter);
    pointer.Release(pm + jitter);
    pointer.Press(pm + jitter);  // the second press of the double click
    pointer.Move(pm);
    pointer.Release(pm);
    // The style steps through the eleven values from 28 to 38. After 11 double clicks it is back
    // at 28, and at n = 16 it is 28 + 5 = 33.
    EXPECT_EQ(28 + n % 11, context.settings.record.analyzerKind);
    EXPECT_EQ(QPoint(100, 100), Main().pos());
  }
  EXPECT_EQ(28 + 16 % 11, qrv::profile::IniIntRead("QRVMAIN", "SPECTRAM", 0));
}

TEST_F(MainInputTest, PressingAndMovingOnTheAnalyzerMovesTheWindowUnlessFixed) {
  Main().show();
  Pointer pointer(Main());
  const QPoint onPm = C()[Control::PM]->geometry().center();
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed" : "free");
    context.settings.record.formFixed = fixed ? 1 : 0;
    Main().move(100, 100);
    const QPoint pm = Main().mapToGlobal(onPm);
    pointer.Pause();
    pointer.Press(pm);
    // Two pixels is inside the drag distance, so the window does not move yet.
    pointer.Move(pm + QPoint(2, 0));  // within the drag distance: not yet
    EXPECT_EQ(QPoint(100, 100), Main().pos());
    // Once past the distance, a free window follows the whole offset from the press, 40 by 25.
    pointer.Move(pm + QPoint(40, 25));
    EXPECT_EQ(fixed ? QPoint(100, 100) : QPoint(140, 125), Main().pos());
    pointer.Move(pm + QPoint(60, 35));
    pointer.Release(pm + QPoint(60, 35));
    const QPoint moved = fixed ? QPoint(100, 100) : QPoint(160, 135);
    EXPECT_EQ(moved, Main().pos());
    pointer.Move(pm);  // released: no longer follows
    EXPECT_EQ(moved, Main().pos());
  }
}

TEST(SeekTooltip, TextFromThePointerPosition) {
  // From the cases, the tooltip seconds are x divided by scale, with the fraction dropped. For
  // example, 695 / 10 = 69.5 gives 69 seconds, "1:09".
  const struct {
    int x;
    double scale;
    int kind;
    bool mp3Playing;
    const char* text;  // nullptr: the tooltip stays
  } cases[] = {
      {9, 10.0, 2, false, nullptr},   // inside the first second
      {10, 10.0, 2, false, "0:01"},   // exactly one second
      {695, 10.0, 3, false, "1:09"},  // ":0" before a one-digit second
      {1000, 10.0, 6, false, "1:40"}, {300, 2.5, 1, true, "2:00"},  // MP3 while playing
      {300, 2.5, 1, false, nullptr},                                // MP3 while not playing
      {300, 2.5, 0, false, "--:--"},  {300, 2.5, 10, false, "--:--"},
      {5, 0.0, 2, false, nullptr},  // no track: no scale
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const auto text = SeekTooltipText(c.x, c.scale, c.kind, c.mp3Playing);
    if (c.text) {
      ASSERT_TRUE(text);
      EXPECT_EQ(QString::fromLatin1(c.text), *text);
    } else {
      EXPECT_FALSE(text);
    }
  }
}

TEST_F(MainInputTest, SeekTooltipFollowsThePointerWhenClickToSeekIsOn) {
  transport.scale = 2.0;
  transport.kind = 2;
  for (const int seekClick : {0, 1}) {
    context.settings.record.seekClickOn = static_cast<std::int16_t>(seekClick);
    // The tooltip is cleared first, so only a text set by this move can be seen. At scale 2, x =
    // 150 gives 75 seconds, "1:15".
    C()[Control::Pic]->setToolTip(QString());
    MouseSend(C()[Control::Pic], QEvent::MouseMove, {150, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(seekClick ? QStringLiteral("1:15") : QString(), C()[Control::Pic]->toolTip());
  }
}

TEST(DockedPlace, RulesAgainstTheMainWindow) {
  // The screen is 1000 by 800, and the docked window is 120 by 200.
  const QRect screen(0, 0, 1000, 800);
  const QRect docked(5, 5, 120, 200);
  const auto look = [](std::int16_t rule, int top = 0, int left = 0) {
    DockLook l;
    l.dockRule = rule;
    l.offsetTop = top;
    l.offsetLeft = left;
    return l;
  };
  const struct {
    const char* name;
    QRect main;
    DockLook look;
    QRect expected;
  } cases[] = {
      {"below", {100, 500, 288, 142}, look(1), {100, 642, 288, 200}},
      {"above ends at the main top", {100, 100, 288, 142}, look(2), {100, -100, 288, 200}},
      {"offsets", {100, 100, 288, 142}, look(3, 20, -30), {70, 120, 120, 200}},
      {"rule 3 without offsets", {100, 100, 288, 142}, look(3), {100, 100, 120, 200}},
      {"automatic offsets", {100, 100, 288, 142}, look(0, 0, 7), {107, 100, 120, 200}},
      {"automatic, upper half", {100, 399, 288, 142}, look(0), {100, 541, 288, 200}},
      {"automatic, lower half", {100, 400, 288, 142}, look(7), {100, 200, 288, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, DockedPlace(c.main, docked, screen, c.look));
  }
}

TEST_F(MainInputTest, DockedWindowsFollowTheFaceOnlyWhenAsked) {
  QWidget lyrics;
  QWidget list;
  lyrics.setGeometry(0, 0, 150, 200);
  list.setGeometry(0, 0, 150, 90);
  Main().CompanionSet(Companion::Lyrics, &lyrics);
  Main().CompanionSet(Companion::PlayList, &list);
  context.skin.dockLooks[kDockLyrics].dockRule = kDockAbove;
  context.skin.dockLooks[kDockPlayList].dockRule = kDockBelow;
  Main().move(300, 400);

  // "LISTKASI" off and no offsets: moving over the face leaves them where they are
  context.settings.record.dockFollow = 0;
  // With follow off and no offsets, neither a move over the face nor one over PTRC1 moves the
  // lyrics window.
  MouseSend(&Main(), QEvent::MouseMove, {2, 60}, Qt::NoButton, Qt::NoButton);
  MouseSend(C()[Control::PTRC1], QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(QRect(0, 0, 150, 200), lyrics.geometry());

  context.settings.record.dockFollow = 1;
  MouseSend(C()[Control::PM], QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
  const QRect main = Main().geometry();
  // With follow on, the lyrics window sits 200 above the main window and the list right under its
  // bottom edge. Both take the main window's width and keep their own heights.
  EXPECT_EQ(QRect(main.left(), main.top() - 200, main.width(), 200), lyrics.geometry());
  EXPECT_EQ(QRect(main.left(), main.bottom() + 1, main.width(), 90), list.geometry());

  // a skin offset moves them from the face even with "LISTKASI" off, but not from the counters
  context.settings.record.dockFollow = 0;
  // The list's look is reset to its defaults, leaving a left offset of 40 as its only setting.
  context.skin.dockLooks[kDockPlayList] = DockLook{};
  context.skin.dockLooks[kDockPlayList].offsetLeft = 40;
  MouseSend(C()[Control::PTRC2], QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
  // A move over the PTRC2 counter leaves the list where it is, but a move over the face puts it at
  // the offset, even with follow off.
  EXPECT_EQ(main.left(), list.x());
  MouseSend(&Main(), QEvent::MouseMove, {2, 60}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(QPoint(main.left() + 40, main.top()), list.pos());
}

// With the built-in face the lyrics window goes beside the play-list window, on the side of the
// main window the automatic rule picks; a skin's placement stays as the skin says.
TEST_F(MainInputTest, BuiltInFaceSetsTheLyricsBesideThePlayList) {
  QWidget lyrics;
  QWidget list;
  Main().CompanionSet(Companion::Lyrics, &lyrics);
  Main().CompanionSet(Companion::PlayList, &list);
  const QRect screen = Main().screen()->availableGeometry();
  const int w = Main().width();
  const struct {
    const char* name;
    QPoint main;
    bool skin;
    QPoint listAt;    // relative to the main window
    QPoint lyricsAt;  // relative to the main window
  } cases[] = {
      {"upper half: below, right",
       {screen.left() + 20, screen.top() + 10},
       false,
       {0, 142},
       {w, 142}},
      {"lower half: above, right",
       {screen.left() + 20, screen.bottom() - 150},
       false,
       {0, -100},
       {w, -92}},
      {"no room on the right: left",
       {screen.right() - w - 20, screen.top() + 10},
       false,
       {0, 142},
       {-w, 142}},
      {"a skin's automatic rule",
       {screen.left() + 20, screen.top() + 10},
       true,
       {0, 142},
       {0, 142}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The picture state is set on every look for each case; with a skin's picture the lyrics
    // window takes the same automatic place as the list and overlaps it.
    for (DockLook& look : context.skin.dockLooks)
      look.pictureState = c.skin ? kDockSkinPicture : kDockNoSkin;
    // Sizes are reset in each case because the case before changed them; both windows end up with
    // the main window's width.
    lyrics.setGeometry(0, 0, 150, 92);
    list.setGeometry(0, 0, 150, 100);
    Main().move(c.main);
    // FormMove places the docked windows; the move alone is not what the checks read.
    Main().FormMove();
    EXPECT_EQ(QRect(c.main + c.listAt, QSize(w, 100)), list.geometry());
    EXPECT_EQ(QRect(c.main + c.lyricsAt, QSize(w, 92)), lyrics.geometry());
    EXPECT_EQ(c.skin, list.geometry().intersects(lyrics.geometry()));
  }
}

TEST_F(MainInputTest, StatusTickThenTheFrameRateExceptForAvi) {
  context.settings.record.gradientText = 0;
  for (const int kind : {1, 4}) {
    SCOPED_TRACE(kind);
    transport.calls.clear();
    transport.kind = kind;
    transport.frames = 7;
    // The frame-rate box is blackened first, so any drawing shows up as a difference from black.
    C()[Control::Pselect]->Image().fill(Qt::black);
    TimerFire(Main(), "TCLOCK");
    EXPECT_EQ(QStringList{"StatusTick"}, transport.calls);
    // Each tick gives one status call and takes the frame counter back to 0; the rate is drawn for
    // kind 1 but not for kind 4.
    EXPECT_EQ(0, transport.frames);  // the counter is taken every second
    const bool drawn = C()[Control::Pselect]->Image() != [&] {
      QImage black(C()[Control::Pselect]->Image().size(), QImage::Format_RGB32);
      black.fill(Qt::black);
      return black;
    }();
    EXPECT_EQ(kind != 4, drawn);
  }
}

TEST_F(MainInputTest, AnalyzerTimerDrawsByModeUnlessSwitchedOff) {
  SettingsRecord& r = context.settings.record;
  r.analyzerKind = 31;
  r.highSpeedMode = 0;
  // With high-speed mode off, a tick draws the current style. With it on, a tick starts the loop
  // instead. With the analyzer switched off, a tick does nothing.
  TimerFire(Main(), "PMT");
  r.highSpeedMode = 1;
  TimerFire(Main(), "PMT");
  r.analyzerOff = 1;
  TimerFire(Main(), "PMT");
  EXPECT_EQ((QStringList{"Draw(31)", "Loop"}), analyzer.calls);
}

// `PMT` wakes only while a tick would draw: not while the analyzer is switched off, nor while
// the high-speed frames run; it starts again the moment a tick has work.
TEST_F(MainInputTest, AnalyzerTimerTicksOnlyWhileATickWouldDraw) {
  SettingsRecord& r = context.settings.record;
  QTimer& pmt = *Main().findChild<QTimer*>(QStringLiteral("PMT"));
  r.analyzerKind = 31;
  r.highSpeedMode = 0;
  Main().TimerEnable(FaceTimer::Pmt, true);
  EXPECT_TRUE(pmt.isActive());
  EXPECT_TRUE(qrv::test::Within(qrv::test::kEventMs, [&] { return !analyzer.calls.isEmpty(); }));
  EXPECT_EQ(analyzer.calls.first(), "Draw(31)");

  // The timer stops itself on the next tick that finds nothing to draw.
  r.analyzerOff = 1;  // as the menu switches it: the next tick finds nothing to do
  EXPECT_TRUE(qrv::test::Within(qrv::test::kEventMs, [&] { return !pmt.isActive(); }));
  // The logical switch stays on; only the timer's activity follows the work, and
  // AnalyzerTimerCheck starts it again.
  EXPECT_TRUE(Main().TimerEnabled(FaceTimer::Pmt));  // still on for playback control
  r.analyzerOff = 0;
  Main().AnalyzerTimerCheck();
  EXPECT_TRUE(pmt.isActive());

  r.highSpeedMode = 1;
  analyzer.calls.clear();
  EXPECT_TRUE(
      qrv::test::Within(qrv::test::kEventMs, [&] { return analyzer.calls.contains("Loop"); }));
  // While the loop runs, the timer stays stopped. The ended callback the window handed over starts
  // it again.
  EXPECT_FALSE(pmt.isActive());  // the frames pace themselves
  analyzer.looping = false;
  ASSERT_TRUE(analyzer.ended);
  analyzer.ended();  // e.g. the high-speed mode was switched off
  EXPECT_TRUE(pmt.isActive());

  Main().TimerEnable(FaceTimer::Pmt, false);
  EXPECT_FALSE(pmt.isActive());
  EXPECT_FALSE(Main().TimerEnabled(FaceTimer::Pmt));
  // Once the switch itself is off, a check does not restart the timer.
  Main().AnalyzerTimerCheck();
  EXPECT_FALSE(pmt.isActive());
}

TEST_F(MainInputTest, UnloadClosesPlaybackWritesThePositionAndClosesTheOtherWindows) {
  context.settings.record.wmpPresent = true;
  context.startup.engineInitialised = true;
  QWidget lyrics;
  QWidget options;
  lyrics.show();
  options.show();
  Main().CompanionSet(Companion::Lyrics, &lyrics);
  Main().CompanionSet(Companion::Options, &options);
  Main().show();
  transport.calls.clear();
  Click(C()[Control::Image8]);
  // The close order checked here: media, CD, the Windows Media release (given because it is marked
  // present), the list, then the MP3 engine. After it the engine is marked uninitialised, and the
  // companion windows are hidden.
  EXPECT_EQ((QStringList{"MediaClose", "CdClose", "WmpRelease", "PlayListEmpty", "Mp3Free"}),
            transport.calls);
  EXPECT_FALSE(context.startup.engineInitialised);
  EXPECT_FALSE(lyrics.isVisible());
  EXPECT_FALSE(options.isVisible());
  EXPECT_FALSE(qrv::profile::IniTextRead("VGA", "Left", {}).isEmpty());
}

TEST_F(MainInputTest, CommandLineTargetIsOpenedByTheBuild) {
  // A separate context carries a command-line target. With the transport attached before the
  // build, the build hands that file to CommandLineOpen.
  PlayerContext other;
  other.startup.buildPermitted = true;
  other.startup.openTarget.files = QStringList{QStringLiteral("/m/A.MP3")};
  qrv::test::RecordingTransport opener;
  QRVMain window(other.WindowOwners());
  window.TransportSet(&opener);
  ASSERT_FALSE(window.Form_Loads());
  EXPECT_EQ(QStringList{"CommandLineOpen(/m/A.MP3)"}, opener.calls);
}

TEST_F(MainInputTest, RestoringTheMainWindowRestoresMinimisedDockedWindows) {
  QWidget list;
  list.show();
  Main().CompanionSet(Companion::PlayList, &list);
  context.startup.startupComplete = true;
  Main().show();
  // Minimising takes the docked list down with the main window, and restoring the main window
  // brings it back once events are processed.
  Main().WindowsMinimise();
  EXPECT_TRUE(list.isMinimized());
  Main().showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(list.isMinimized());

  // With the windows attached to the desktop, minimising leaves the main window as it is.
  context.settings.record.bottomMost = 1;  // attached to the desktop: the command does nothing
  Main().WindowsMinimise();
  EXPECT_FALSE(Main().isMinimized());
}
