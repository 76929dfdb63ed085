// Main window: its controls, the build step, the face operations and the unload.
#include "player/mainwindow/QRVMain.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/DesktopSession.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScreenFit.h"
#include "platform/system/ProgramFolder.h"
#include "player/Messages.h"
#include "player/control/PlayerVolume.h"
#include "player/display/PSetAc256.h"
#include "player/display/PanelLook.h"
#include "player/display/SkinApply.h"
#include "player/mainwindow/DesktopAttach.h"
#include "player/mainwindow/DockPlacement.h"
#include "player/skin/BuiltInLayout.h"
#include "player/skin/FontSubstitutes.h"
#include "player/skin/GRBitBltFD.h"
#include "player/skin/rISYON.h"
#include "player/tools/qrvsstp.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

// The row's rectangle is taken relative to `parent`, so a row whose parent is p2 gives coordinates
// inside p2, not inside the window.
PictureBox* BoxCreate(QWidget* parent, const layout::ControlRow& row) {
  auto* box = new PictureBox(parent);
  box->setObjectName(QString::fromLatin1(row.name));
  box->Place(QRect(row.left, row.top, row.width, row.height));
  return box;
}

// The label lets mouse events pass through to the box beneath it, and starts hidden until the
// panel shows it.
QLabel* LabelCreate(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);  // its box takes the clicks
  label->hide();
  return label;
}

}  // namespace

// The order matters: the boxes must exist before FaceBoxesFill hands them to the panel and the
// button painter, and ControlsConnect runs last because its connections look up the boxes in
// `controls_`.
QRVMain::QRVMain(const MainWindowOwners& owners)
    : QWidget(nullptr),
      owners_(owners),
      buttons_(owners.skin, owners.settings.record, owners.panel.Tensou()) {
  FontSubstitutesInstall();
  setObjectName(QStringLiteral("QRVMain"));
  setWindowTitle(QStringLiteral("RUREzavazLite"));
  setWindowIcon(QIcon(QStringLiteral(":/qrv/icon.png")));
  setAttribute(Qt::WA_OpaquePaintEvent);
  forms::ShapedWindowPrepare(*this);
  setMouseTracking(true);
  setAcceptDrops(true);
  resize(layout::kFaceWidth, layout::kFaceHeight);
  ControlsCreate();
  FaceBoxesFill();
  TimersCreate();
  ControlsConnect();
}

// The panel's boxes are cleared only if it still holds this window's boxes, checked by comparing
// Picture1, so a panel given another set of boxes keeps it.
QRVMain::~QRVMain() {
  // the panel draws into these boxes only while they exist
  if (owners_.panel.Boxes()[Control::Picture1] == controls_[Control::Picture1])
    owners_.panel.BoxesSet({});
}

void QRVMain::ControlsCreate() {
  display::FaceBoxes& c = controls_;
  for (const layout::ControlRow& row : layout::kControls) {
    // the store and the inner box start hidden
    QWidget* parent = row.role == Role::Inner ? static_cast<QWidget*>(c[Control::p2]) : this;
    PictureBox* box = BoxCreate(parent, row);
    c[row.control] = box;
    if (row.role == Role::FaceStore || row.role == Role::Inner) box->hide();
    if (row.control == Control::p2) box->hide();  // until the panel shows the title line
    // The "File" caption is a child of the Fmaniu box, so it moves and hides with that box.
    if (row.control == Control::Fmaniu) c.fiLE = LabelCreate(box, "fiLE", QStringLiteral("File"));
  }
  c.MOJIL = LabelCreate(this, "MOJIL", QString());
}

// The panel and the button painter draw into the window's boxes.
void QRVMain::FaceBoxesFill() {
  owners_.panel.BoxesSet(controls_);
  buttons_.BoxesSet(controls_);
}

// The steps run in order and the first failure ends the build: a face picture that cannot be
// loaded, or a badge that cannot be drawn. In either case the error text is returned, and later
// steps such as opening the command-line target are skipped.
std::optional<QString> QRVMain::Form_Loads() {
  if (!owners_.startup.buildPermitted) {
    hide();
    return std::nullopt;
  }
  SettingsRecord& record = owners_.settings.record;
  GRBitBltFD::CaptionStrip(*this, true);
  controls_[Control::PM]->ScaleSet(PictureBox::Scale::Pixel);
  owners_.playback.playState = 2;
  if (!BuiltInFaceLoad()) return Messages::FaceNotLoaded();
  // a skin that cannot be applied leaves the built-in face or the steps it got through
  if (record.skinOn == 1) SkinApply(owners_.skin, record, owners_.panel);
  // The width is rounded before the window size is fixed and the shape region is cut, so both use
  // the widened face.
  FaceWiden();
  setFixedSize(controls_[Control::Picture1]->size());
  // Puts jyou just left of Ptime at the same top; if Ptime were at x 200 and kJyouWidth were 16,
  // jyou would span x 184 to 200.
  controls_[Control::jyou]->Place(QRect(controls_[Control::Ptime]->x() - layout::kJyouWidth,
                                        controls_[Control::Ptime]->y(), layout::kJyouWidth,
                                        layout::kJyouHeight));
  // The window's shape comes from the face picture, with the key colour cut away.
  rISYON::RegionFromBitmap(*this, *controls_[Control::Picture1]);
  // This runs after the skin, the widening and the region, so each box copies the final face.
  DesignLookTake();
  InfoLineSet(1, QStringLiteral("RUREzavazLiteVer1.64"));
  InfoLineSet(2, QStringLiteral("MIDI/WAVE/AVI/MP3PLAYER"));
  owners_.panel.PanelReset();
  buttons_.ButtonsPaint();
  SeekBaseLineDraw();
  ColorTablesInit(record, owners_.panel);
  FontApply(record, owners_.skin, owners_.panel);
  update();
  if (const auto error = BadgeDraw(QStringLiteral("LOD"))) return error;
  // Without a transport the command-line target is not opened at all; TransportSet must come
  // before Form_Loads.
  if (!owners_.startup.openTarget.IsEmpty() && transport_)
    transport_->CommandLineOpen(owners_.startup.openTarget);
  if (record.topMost == 1) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (record.bottomMost == 1) DesktopAttach(*this);
  qrvsstp::SstpSend(QStringLiteral("_M_1"), QString(), QString());
  // moji2 ticks every 100 ms; jyout starts with the interval it was already given.
  moji2_.start(100);
  jyout_.start();
  // Centring comes last, once the fixed size is final.
  DesignPositionTake();
  return std::nullopt;
}

// Returns false when the built-in face resource does not load, and Form_Loads then returns
// FaceNotLoaded.
bool QRVMain::BuiltInFaceLoad() {
  PictureBox& face = *controls_[Control::Picture1];
  face.AutoSizeSet(true);
  face.ScaleSet(PictureBox::Scale::Pixel);
  const QImage picture(QStringLiteral(":/qrv/face.png"));
  if (picture.isNull()) return false;
  face.PictureSet(picture);
  return true;
}

// The face box stays hidden, because paintEvent draws its image straight onto the window. A width
// already divisible by 4 is left alone; otherwise it is rounded up to the next multiple of 4, so
// 301 becomes 301/4*4+4 = 304.
void QRVMain::FaceWiden() {
  PictureBox& face = *controls_[Control::Picture1];
  face.AutoSizeSet(true);
  face.ScaleSet(PictureBox::Scale::Pixel);
  face.hide();
  if (face.width() % 4 == 0 || face.Image().isNull()) return;
  // the added columns carry the key colour, so the outline cuts them away
  face.BackColorSet(face.Image().pixel(0, 0));
  face.SizeSet(QSize(face.width() / 4 * 4 + 4, face.height()));
}

// Each box, other than the face itself, gets the face area under it. Its origin is mapped to
// window coordinates, so a box inside p2 is offset by p2's position as well.
void QRVMain::DesignLookTake() {
  const PictureBox& face = *controls_[Control::Picture1];
  for (PictureBox* box : findChildren<PictureBox*>()) {
    if (box == &face) continue;
    const QPoint at = box->mapTo(this, QPoint(0, 0));
    forms::BitBlt(*box, 0, 0, box->width(), box->height(), face, at.x(), at.y(),
                  forms::RasterOp::SrcCopy);
    box->Refresh();
  }
}

// Draws a single line at row 2 across the whole seek bar in the skin's base-line colour.
void QRVMain::SeekBaseLineDraw() {
  PictureBox& bar = *controls_[Control::Pic];
  bar.ScaleSet(PictureBox::Scale::Pixel);
  bar.Line(0, 2, bar.width(), 2, forms::FromColorRef(owners_.skin.seekBaseLineColor));
  bar.Refresh();
}

// Centres the window on the screen's available area; with no screen the window stays where it is.
void QRVMain::DesignPositionTake() {
  const QScreen* s = screen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

// Each docked companion that exists gets its place from DockedPlace, using its own look from the
// skin. It is moved only when that place differs from where it already is.
void QRVMain::FormMove() {
  const QScreen* s = screen();
  // With no screen an empty rectangle is passed as the screen area.
  const QRect screenRect = s ? s->geometry() : QRect();
  const auto& looks = owners_.skin.dockLooks;
  const auto placeOf = [&](const QWidget& window, int look) {
    return DockedPlace(geometry(), window.geometry(), screenRect,
                       looks[static_cast<std::size_t>(look)]);
  };
  const std::pair<Companion, int> docked[] = {{Companion::Lyrics, kDockLyrics},
                                              {Companion::PlayList, kDockPlayList}};
  for (const auto& [which, look] : docked) {
    QWidget* window = CompanionGet(which);
    if (!window) continue;
    QRect place = placeOf(*window, look);
    // with the built-in face the two would lie one over the other: the lyrics go beside
    const QWidget* list = CompanionGet(Companion::PlayList);
    // This applies only when the play list exists too and the skin uses the built-in dock looks;
    // the lyrics place is then worked out from the play list's docked place.
    if (which == Companion::Lyrics && list && BuiltInDockLooks(looks))
      place = LyricsBesidePlace(placeOf(*list, kDockPlayList), place,
                                s ? s->availableGeometry() : QRect());
    if (place != window->geometry()) window->setGeometry(place);
  }
}

// The geometries are recorded before FormMove so that afterwards only the windows it actually
// moved are rebuilt. A missing window keeps an empty rectangle and is skipped later.
void QRVMain::CompanionsJoin() {
  constexpr Companion kDocked[] = {Companion::Lyrics, Companion::PlayList};
  std::array<QRect, std::size(kDocked)> before;
  for (std::size_t n = 0; n < std::size(kDocked); ++n) {
    if (const QWidget* window = CompanionGet(kDocked[n])) before[n] = window->geometry();
  }
  FormMove();
  // a native Wayland client cannot place its windows at all
  if (forms::NativeWayland()) return;
  for (std::size_t n = 0; n < std::size(kDocked); ++n) {
    QWidget* window = CompanionGet(kDocked[n]);
    // Hidden windows and windows that did not move keep their native window.
    if (!window || !window->isVisible() || window->geometry() == before[n]) continue;
    // a new native window, made at the docked place when shown again
    window->hide();
    // Destroying the native handle makes show() create a fresh native window at the new geometry.
    if (QWindow* handle = window->windowHandle()) handle->destroy();
    window->show();
  }
}

void QRVMain::WindowsMinimise() {
  // While the windows are attached to the desktop, nothing is minimised.
  if (owners_.settings.record.bottomMost == 1) return;
  for (const Companion which : {Companion::PlayList, Companion::Lyrics}) {
    QWidget* window = CompanionGet(which);
    if (window && window->isVisible()) window->showMinimized();
  }
  showMinimized();
}

void QRVMain::CompanionSet(Companion which, QWidget* window) {
  companions_[static_cast<std::size_t>(which)] = window;
}

// The QPointer reads as null once the companion has been deleted, so callers get null rather than
// a dangling pointer.
QWidget* QRVMain::CompanionGet(Companion which) const {
  return companions_[static_cast<std::size_t>(which)].data();
}

void QRVMain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The whole window is drawn from the face box's image; WA_OpaquePaintEvent is set, so nothing
  // else fills the background.
  p.drawImage(0, 0, controls_[Control::Picture1]->Image());
}

void QRVMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Ignored before start-up completes and on a change that leaves the window minimised.
  if (event->type() != QEvent::WindowStateChange || !owners_.startup.startupComplete) return;
  if (isMinimized()) return;
  // restoring the main window from the task bar brings the docked windows back
  for (const Companion which : {Companion::PlayList, Companion::Lyrics}) {
    QWidget* window = CompanionGet(which);
    if (window && window->isMinimized()) window->showNormal();
  }
}

void QRVMain::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
}

// Timers stop first so that no tick draws during shutdown. Media is closed before the position and
// volume are saved, and the docked windows are closed last.
void QRVMain::Unload() {
  for (QTimer* timer : {&moji2_, &jyout_, &pmt_, &tclock_}) timer->stop();
  pmtOn_ = false;
  owners_.playback.analyzerRunFlag = -1;
  if (transport_) {
    transport_->MediaClose();
    transport_->CdClose();
    if (owners_.settings.record.wmpPresent) transport_->WmpRelease();
  }
  PositionWrite();
  if (volume_) volume_->Flush();
  if (transport_) {
    transport_->PlayListEmpty();
    // Clearing the flag means a second Unload does not call Mp3Free again.
    if (owners_.startup.engineInitialised) {
      transport_->Mp3Free();
      owners_.startup.engineInitialised = false;
    }
  }
  for (QPointer<QWidget>& window : companions_) {
    if (window) window->close();
  }
}

void QRVMain::PositionWrite() {
  // a native Wayland client never learns where its window is: the stored place stays
  if (forms::NativeWayland()) return;
  const QScreen* s = screen();
  // A missing screen is recorded as width 0.
  const int screenWidth = s ? s->geometry().width() : 0;
  // The place is stored under the screen layout's name and width, so each monitor arrangement
  // keeps its own place.
  StrtMO::WindowPlaceWrite(forms::ScreenLayoutName(), screenWidth, pos());
}

// ---- Face ------------------------------------------------------------------------------

void QRVMain::InfoLineSet(int line, const QString& text) {
  owners_.panel.InfoLineSet(line, text);
  // Every line change also passes the current file to the panel, or an empty string when there is
  // no transport.
  owners_.panel.InfoLinesFileSet(transport_ ? transport_->CurrentFile() : QString());
}

QString QRVMain::InfoLine(int line) const { return owners_.panel.InfoLine(line); }

void QRVMain::TitlePassReset() { owners_.panel.title.passCounter = 0; }

int QRVMain::SeekBarWidth() const { return controls_[Control::Pic]->width(); }

// Every FaceTimer value other than Tclock maps to pmt_.
QTimer& QRVMain::Timer(FaceTimer timer) { return timer == FaceTimer::Tclock ? tclock_ : pmt_; }

const QTimer& QRVMain::Timer(FaceTimer timer) const {
  return timer == FaceTimer::Tclock ? tclock_ : pmt_;
}

// For PMT only the wish is recorded; AnalyzerTimerCheck decides whether it really ticks. Other
// timers are started only when idle, because starting an active QTimer would restart its
// countdown.
void QRVMain::TimerEnable(FaceTimer timer, bool on) {
  if (timer == FaceTimer::Pmt) {
    pmtOn_ = on;
    AnalyzerTimerCheck();
    return;
  }
  QTimer& t = Timer(timer);
  if (on && !t.isActive()) t.start();
  if (!on) t.stop();
}

// `PMT` counts as on while playback control has it on, even while it waits for a tick to do.
bool QRVMain::TimerEnabled(FaceTimer timer) const {
  return timer == FaceTimer::Pmt ? pmtOn_ : Timer(timer).isActive();
}

std::optional<QString> QRVMain::BadgeDraw(const QString& badge) {
  display::ANIMESYON& panel = owners_.panel;
  // The badge is read from the badge file in the program folder and drawn into PM over the clean
  // p2 image of the transfer buffers.
  return display::PSetAc256::BadgeDraw(
      sys::ProgramFolder() + QString::fromLatin1(Messages::kBadgeFile), badge,
      *controls_[Control::PM], panel.Tensou().p2.Image(), owners_.settings.record.analyzerKind,
      panel.analyzerTable);
}

void QRVMain::PanelReset() { owners_.panel.PanelReset(); }

// Any running reveal on the box is finished first, so it cannot draw over the restored background.
// Then the clean image at the box's position is copied back.
void QRVMain::BoxRepaint(Control box) {
  PictureBox* target = controls_[box];
  owners_.panel.Reveals().Finish(*target);
  const PictureBox& clean = owners_.panel.Tensou().p2;
  forms::BitBlt(*target, 0, 0, target->width(), target->height(), clean, target->x(), target->y(),
                forms::RasterOp::SrcCopy);
  target->Refresh();
}

void QRVMain::TrackCountersClear() {
  const PictureBox& clean = owners_.panel.Tensou().p2;
  // Both counters are cleared using PTRC1's size.
  const int w = controls_[Control::PTRC1]->width();
  const int h = controls_[Control::PTRC1]->height();
  for (PictureBox* box : {controls_[Control::PTRC1], controls_[Control::PTRC2]}) {
    owners_.panel.Reveals().Finish(*box);
    forms::BitBlt(*box, 0, 0, w, h, clean, box->x(), box->y(), forms::RasterOp::SrcCopy);
    box->Refresh();
  }
}

// Only PTRC1, PTRC2 and p2 have a buffer; for any other target the call does nothing.
void QRVMain::RevealDraw(Control target, const QString& text, std::int32_t restoreFlag) {
  display::TENSOU& t = owners_.panel.Tensou();
  PictureBox* buffer = nullptr;
  if (target == Control::PTRC1) buffer = &t.PTRAC[0];
  if (target == Control::PTRC2) buffer = &t.PTRAC[1];
  if (target == Control::p2) buffer = &t.P5;
  if (buffer) owners_.panel.RevealDraw(*controls_[target], *buffer, text, restoreFlag);
}

void QRVMain::TrackNoDraw(const QString& number, const QString& count) {
  owners_.panel.TrackNoDraw(number, count);
}

void QRVMain::GradTextDraw(display::GradMember member, const QString& text) {
  owners_.panel.GradTextDraw(member, text);
}

void QRVMain::WipeRestore(Control target) { owners_.panel.WipeRestore(*controls_[target]); }

void QRVMain::TimeShow(display::GradMember member, const QString& text) {
  owners_.panel.TimeShow(member, text);
}

// No Refresh here: callers draw their lines and mark and then call SeekBarRefresh once.
void QRVMain::SeekBarClear() {
  PictureBox& bar = *controls_[Control::Pic];
  forms::BitBlt(bar, 0, 0, bar.width(), bar.height(), owners_.panel.Tensou().p2, bar.x(), bar.y(),
                forms::RasterOp::SrcCopy);
}

void QRVMain::SeekBarLine(int x1, int y1, int x2, int y2, std::int32_t color) {
  controls_[Control::Pic]->Line(x1, y1, x2, y2, forms::FromColorRef(color));
}

void QRVMain::SeekMarkDraw(std::int32_t centerX, std::int16_t r, std::int16_t lastRow,
                           std::int32_t color) {
  display::SeekMarkDraw(centerX, *controls_[Control::Pic], r, lastRow, color);
}

void QRVMain::SeekBarRefresh() { controls_[Control::Pic]->Refresh(); }

void QRVMain::MenuItemEnable(FaceMenuItem item, bool on) {
  // Without a popup menu the call does nothing.
  if (popupMenu_) popupMenu_->ItemEnable(item, on);
}

void QRVMain::LyricsWindowShow() {
  if (QWidget* lyrics = CompanionGet(Companion::Lyrics)) lyrics->show();
}

}  // namespace qrv::player
