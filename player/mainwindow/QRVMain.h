// The main window: the borderless face of the player, shaped like its face picture.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "player/control/Transport.h"
#include "player/display/Face.h"
#include "player/display/FaceBoxes.h"
#include "player/display/SkinButtons.h"
#include "player/mainwindow/MainWindowOwners.h"
#include "player/mainwindow/WindowHooks.h"

namespace qrv::player {

class PlayerVolume;

class QRVMain final : public QWidget, public Face {
  Q_OBJECT

 public:
  explicit QRVMain(const MainWindowOwners& owners);
  ~QRVMain() override;

  // Builds the window when start-up permits it; otherwise only hides it. Returns the error's
  // description when the build fails (start-up shows it and ends).
  std::optional<QString> Form_Loads();

  // Places the play-list and lyrics windows against the main window by their docking rules.
  void FormMove();
  // FormMove once the main window is placed at start: a docked window shown while the face was
  // built joins it. One already shown that had to move gets a new native window at its place,
  // since a Wayland compositor's XWayland takes a window's place only when it is created.
  void CompanionsJoin();

  // Minimises the visible docked windows, then the main window; nothing while the windows are
  // attached to the desktop.
  void WindowsMinimise();

  // Hooks for the parts built elsewhere (not owned; null uninstalls). The transport must be in
  // place before Form_Loads for the command-line target to be opened.
  void TransportSet(Transport* transport) { transport_ = transport; }
  void PopupMenuSet(PopupMenu* menu) { popupMenu_ = menu; }
  void ToolsMenuSet(ToolsMenu* menu) { toolsMenu_ = menu; }
  void AnalyzerSet(AnalyzerHook* analyzer);
  // The output volume the wheel and the arrow keys change; its changes show over the title line.
  void VolumeSet(PlayerVolume* volume);
  void CompanionSet(Companion which, QWidget* window);
  QWidget* CompanionGet(Companion which) const;

  // `PMT` ticks while playback control has it switched on and a tick would draw: not while
  // the analyzer is switched off or its high-speed frames run. Called after a setting changes.
  void AnalyzerTimerCheck();

  // Opens files exactly as a drop of them on the window does, `files` in the drop's order.
  void FilesOpen(const QStringList& files);

  // The controls by name, with the two labels.
  const display::FaceBoxes& Controls() const { return controls_; }

  // Face
  void InfoLineSet(int line, const QString& text) override;
  QString InfoLine(int line) const override;
  void TitlePassReset() override;
  int SeekBarWidth() const override;
  void TimerEnable(FaceTimer timer, bool on) override;
  bool TimerEnabled(FaceTimer timer) const override;
  std::optional<QString> BadgeDraw(const QString& badge) override;
  void PanelReset() override;
  void BoxRepaint(Control box) override;
  void TrackCountersClear() override;
  void RevealDraw(Control target, const QString& text, std::int32_t restoreFlag) override;
  void TrackNoDraw(const QString& number, const QString& count) override;
  void GradTextDraw(display::GradMember member, const QString& text) override;
  void WipeRestore(Control target) override;
  void TimeShow(display::GradMember member, const QString& text) override;
  void SeekBarClear() override;
  void SeekBarLine(int x1, int y1, int x2, int y2, std::int32_t color) override;
  void SeekMarkDraw(std::int32_t centerX, std::int16_t r, std::int16_t lastRow,
                    std::int32_t color) override;
  void SeekBarRefresh() override;
  void MenuItemEnable(FaceMenuItem item, bool on) override;
  void LyricsWindowShow() override;
  QWidget* OwnerWindow() override { return this; }

 signals:
  // With every status-glyph blink and status tick, so observers of the play state keep in step
  // without a timer of their own.
  void StatusTicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Construction (QRVMain.cpp).
  void ControlsCreate();
  void FaceBoxesFill();
  void TimersCreate();
  // Build steps (QRVMain.cpp).
  bool BuiltInFaceLoad();
  void FaceWiden();
  // Every box starts showing the part of the face picture under it.
  void DesignLookTake();
  void SeekBaseLineDraw();
  void DesignPositionTake();
  void Unload();
  void PositionWrite();

  // Mouse, keyboard and drops (QRVMainInput.cpp).
  void ControlsConnect();
  void ButtonsConnect();
  void PanelBoxesConnect();
  void FaceDrag(QPoint pressGlobal);
  void ButtonHoverEnter(int index);
  void DockFollow(bool offsetsCount);
  bool DockOffsetsSet() const;
  void MenuButtonDown();
  void MenuButtonUp(Qt::MouseButton button);
  void ToolsMenuShow();
  void PopupMenuShow(const QPoint& globalPos);
  void SeekTooltipShow(int x);
  void AnalyzerKindStep();
  bool DropAllowedAt(const QPoint& pos) const;

  // Keys of the key table, the wheel and the volume notice (QRVMainVolume.cpp). KeyCommandRun
  // is false for a key that is not in the table.
  bool KeyCommandRun(int key, Qt::KeyboardModifiers held);
  void VolumeNoticeShow(int percent);
  void VolumeNoticeEnd();

  // Timer ticks (QRVMainTimers.cpp).
  void Moji2Tick();
  void JyoutTick();
  void PmtTick();
  void TclockTick();

  QTimer& Timer(FaceTimer timer);
  const QTimer& Timer(FaceTimer timer) const;

  MainWindowOwners owners_;
  display::FaceBoxes controls_;       // every control by name; owned as children
  display::SkinButtons buttons_;      // paints the ten buttons
  bool hover_ = false;                // a button shows its hover look (the highlight mark)
  QTimer moji2_;                      // `MOJI2`: title line
  QTimer jyout_;                      // `JYOUT`: status glyph blink
  QTimer pmt_;                        // `PMT`: analyzer
  bool pmtOn_ = false;                // playback control has switched `PMT` on
  QTimer tclock_;                     // `TCLOCK`: status tick
  Transport* transport_ = nullptr;    // playback control
  PopupMenu* popupMenu_ = nullptr;    // `mmumenu`
  ToolsMenu* toolsMenu_ = nullptr;    // `LinkCls`
  AnalyzerHook* analyzer_ = nullptr;  // the spectrum analyzer
  PlayerVolume* volume_ = nullptr;    // the output volume
  QTimer* noticeEnd_ = nullptr;       // ends the volume notice; made with the first notice
  int wheelRest_ = 0;                 // wheel turn not yet a whole notch
  std::array<QPointer<QWidget>, kCompanionCount> companions_;  // by Companion
};

}  // namespace qrv::player
