// Main window input: the mouse table of its controls, the context-menu key and file drops.
#include <QCursor>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>
#include <array>

#include "platform/forms/DesktopSession.h"
#include "platform/forms/PictureBox.h"
#include "player/mainwindow/QRVMain.h"
#include "player/mainwindow/SeekTooltip.h"
#include "player/skin/AnalyzerKind.h"
#include "player/skin/rISYON.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

}  // namespace

// Buttons are connected before the panel boxes; both read boxes that ControlsCreate has already
// filled.
void QRVMain::ControlsConnect() {
  ButtonsConnect();
  PanelBoxesConnect();
}

void QRVMain::ButtonsConnect() {
  const display::FaceBoxes& c = controls_;
  // The transport is looked up at click time, not at connect time, so a transport installed later,
  // or removed, is respected.
  const std::pair<PictureBox*, void (Transport::*)()> plain[] = {
      {c[Control::playb], &Transport::PlayStart},  {c[Control::stopb], &Transport::PlayStop},
      {c[Control::puse], &Transport::PauseToggle}, {c[Control::ffb], &Transport::StepForward},
      {c[Control::rrb], &Transport::StepBack},
  };
  for (const auto& [box, action] : plain) {
    connect(box, &PictureBox::Click, this, [this, action = action] {
      if (transport_) (transport_->*action)();
    });
  }
  // skipf passes 1 and skipr passes 2 to TrackSkip.
  connect(c[Control::skipf], &PictureBox::Click, this, [this] {
    if (transport_) transport_->TrackSkip(1);
  });
  connect(c[Control::skipr], &PictureBox::Click, this, [this] {
    if (transport_) transport_->TrackSkip(2);
  });
  // holding the step-forward button plays MP3 faster while double-speed seek is on
  const auto pitch = [this](std::int16_t step) {
    if (transport_ && owners_.settings.record.doubleSpeedSeek == 1)
      transport_->Mp3StepPitchSet(step);
  };
  connect(c[Control::ffb], &PictureBox::MouseDown, this, [pitch] { pitch(4); });
  connect(c[Control::ffb], &PictureBox::MouseUp, this, [pitch] { pitch(1); });
  connect(c[Control::Fmaniu], &PictureBox::MouseDown, this, &QRVMain::MenuButtonDown);
  connect(c[Control::Fmaniu], &PictureBox::MouseUp, this,
          [this](Qt::MouseButton button) { MenuButtonUp(button); });
  // Closing goes through closeEvent, so the image button runs the full Unload.
  connect(c[Control::Image8], &PictureBox::Click, this, &QWidget::close);
  connect(c[Control::Image9], &PictureBox::Click, this, &QRVMain::WindowsMinimise);

  // a transport or menu button lights up once until the face is left; the window buttons light
  // up on every move over them
  for (const layout::ControlRow& row : layout::kControls) {
    if (row.role != Role::Button) continue;
    const auto index = static_cast<std::int16_t>(row.button);
    // Buttons with an index at or past kTransportButtonCount are the window buttons, which repaint
    // on every move.
    const bool everyMove = index >= kTransportButtonCount;
    connect(c[row.control], &PictureBox::MouseMove, this, [this, index, everyMove] {
      if (everyMove || !hover_) buttons_.ButtonHover(index);
      hover_ = true;
    });
  }
}

// The panel boxes drag the window and let the docked windows follow, with skin offsets counting.
// The track counters follow only when LISTKASI is on.
void QRVMain::PanelBoxesConnect() {
  const display::FaceBoxes& c = controls_;
  for (PictureBox* box : {c[Control::p2], c[Control::PM], c[Control::Ptime], c[Control::Pselect],
                          c[Control::PAllselect]}) {
    connect(box, &PictureBox::MouseDown, this,
            [this, box](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
              if (button == Qt::LeftButton) FaceDrag(box->mapToGlobal(pos));
            });
    connect(box, &PictureBox::MouseMove, this, [this] { DockFollow(true); });
  }
  for (PictureBox* box : {c[Control::PTRC1], c[Control::PTRC2]}) {
    connect(box, &PictureBox::MouseMove, this, [this] { DockFollow(false); });
  }
  connect(c[Control::Pic], &PictureBox::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            if (!transport_) return;
            // The click's x, in seek-bar pixels, goes to the transport: the right button marks a
            // section and any other button seeks.
            if (button == Qt::RightButton) {
              transport_->SectionMark(pos.x());
            } else {
              transport_->SeekTo(pos.x());
            }
          });
  connect(
      c[Control::Pic], &PictureBox::MouseMove, this,
      [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) { SeekTooltipShow(pos.x()); });
  // A double click steps the analyzer kind and stores the result in the settings at once.
  connect(c[Control::PM], &PictureBox::DblClick, this, &QRVMain::AnalyzerKindStep);
}

void QRVMain::FaceDrag(QPoint pressGlobal) {
  // The window can be dragged only while formFixed is 0.
  if (owners_.settings.record.formFixed == 0) rISYON::CaptionDrag(*this, pressGlobal);
}

bool QRVMain::DockOffsetsSet() const {
  for (const DockLook& look : owners_.skin.dockLooks) {
    // Any non-zero top or left offset in any look counts.
    if (look.offsetTop != 0 || look.offsetLeft != 0) return true;
  }
  return false;
}

// The docked windows follow when "LISTKASI" is on or, where the table says so, when the skin
// gives docking offsets.
void QRVMain::DockFollow(bool offsetsCount) {
  // a native Wayland client cannot place its windows: they were placed once when shown
  if (forms::NativeWayland()) return;
  if (owners_.settings.record.dockFollow == 1 || (offsetsCount && DockOffsetsSet())) FormMove();
}

void QRVMain::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) FaceDrag(event->globalPosition().toPoint());
}

void QRVMain::mouseMoveEvent(QMouseEvent*) {
  // Leaving the buttons for the bare face repaints with 10 in place of a button index and clears
  // hover_, so each button lights once more on its next move.
  if (hover_) {
    buttons_.ButtonHover(10);
    hover_ = false;
  }
  DockFollow(true);
}

void QRVMain::MenuButtonDown() {
  if (popupMenu_) popupMenu_->Refresh();
}

void QRVMain::MenuButtonUp(Qt::MouseButton button) {
  if (button == Qt::LeftButton) PopupMenuShow(QCursor::pos());
  if (button == Qt::RightButton) ToolsMenuShow();
}

void QRVMain::PopupMenuShow(const QPoint& globalPos) {
  if (popupMenu_) popupMenu_->Popup(globalPos);
}

void QRVMain::ToolsMenuShow() {
  if (!toolsMenu_) return;
  toolsMenu_->Show_Menu(*this, transport_ ? transport_->CurrentFile() : QString());
}

void QRVMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Menu) {
    // Keys outside the table go on to QWidget, so they still reach the default handling.
    if (KeyCommandRun(event->key(), event->modifiers()))
      event->accept();
    else
      QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  // The keypad flag is masked off, so Shift with the Menu key from the keypad still opens the
  // tools menu.
  const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  if (held == Qt::ShiftModifier) {
    ToolsMenuShow();
    return;
  }
  // The popup is refreshed first, as a press on the menu button does, and then shown at the
  // button's bottom-left corner.
  MenuButtonDown();
  const PictureBox& menu = *controls_[Control::Fmaniu];
  PopupMenuShow(menu.mapToGlobal(QPoint(0, menu.height())));
}

void QRVMain::SeekTooltipShow(int x) {
  // Tooltips show only while seek clicking is on; when no text comes back the previous tooltip
  // stays.
  if (!transport_ || owners_.settings.record.seekClickOn != 1) return;
  const auto text = SeekTooltipText(x, transport_->SeekBarScale(), transport_->CurrentKind(),
                                    transport_->Mp3EngineState() == 1);
  if (text) controls_[Control::Pic]->setToolTip(*text);
}

void QRVMain::AnalyzerKindStep() {
  StrtMO& settings = owners_.settings;
  settings.AnalyzerKindWrite(player::AnalyzerKindStep(settings.record.analyzerKind));
}

// Drops land on the window itself and on the analyzer, time, frame-rate and title boxes.
bool QRVMain::DropAllowedAt(const QPoint& pos) const {
  const QWidget* child = childAt(pos);
  // A point over no child box is the window itself, which accepts drops.
  if (!child) return true;
  const display::FaceBoxes& c = controls_;
  const std::array<const QWidget*, 5> targets{c[Control::PM], c[Control::Ptime],
                                              c[Control::Pselect], c[Control::PAllselect],
                                              c[Control::p2]};
  return std::find(targets.begin(), targets.end(), child) != targets.end();
}

namespace {

// True as soon as any URL is a local file; the non-local URLs are filtered out at the drop.
bool HoldsFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return true;
  }
  return false;
}

}  // namespace

void QRVMain::dragEnterEvent(QDragEnterEvent* event) {
  if (HoldsFiles(event->mimeData()) && DropAllowedAt(event->position().toPoint()))
    event->acceptProposedAction();
}

void QRVMain::dragMoveEvent(QDragMoveEvent* event) {
  if (HoldsFiles(event->mimeData()) && DropAllowedAt(event->position().toPoint())) {
    event->acceptProposedAction();
  } else {
    // Ignoring the move shows a refusal over boxes that take no drops, even after the enter was
    // accepted elsewhere.
    event->ignore();
  }
}

void QRVMain::dropEvent(QDropEvent* event) {
  if (!HoldsFiles(event->mimeData()) || !DropAllowedAt(event->position().toPoint())) return;
  QStringList files;
  // Only local files are kept, in the drop's order; other URLs in the same drop are passed over.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  event->acceptProposedAction();
  FilesOpen(files);
}

void QRVMain::FilesOpen(const QStringList& files) {
  // Without a transport the dropped files are discarded.
  if (transport_) transport_->DropOpen(files);
}

}  // namespace qrv::player
