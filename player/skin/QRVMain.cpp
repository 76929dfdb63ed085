// Main window: its controls, the build step, the face operations and the unload.
#include "player/skin/QRVMain.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/system/ProgramFolder.h"
#include "player/PlayerContext.h"
#include "player/display/PSetAc256.h"
#include "player/skin/BuiltInLayout.h"
#include "player/skin/DesktopAttach.h"
#include "player/skin/DockPlacement.h"
#include "player/skin/FontSubstitutes.h"
#include "player/skin/GRBitBltFD.h"
#include "player/skin/rISYON.h"
#include "player/tools/qrvsstp.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

// The box gets the parent as its Qt parent. Its rectangle is in the parent's pixels, so a box
// created inside p2 is placed relative to p2.
PictureBox* BoxCreate(QWidget* parent, const layout::ControlPlace& place) {
  auto* box = new PictureBox(parent);
  box->setObjectName(QString::fromLatin1(place.name));
  box->Place(QRect(place.left, place.top, place.width, place.height));
  return box;
}

// The label starts hidden, and clicks pass through it to the box underneath.
QLabel* LabelCreate(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);  // its box takes the clicks
  label->hide();
  return label;
}

}  // namespace

// Controls must exist before FaceBoxesFill hands their pointers to the panel and the button
// painter. The window keeps the built-in face size until Form_Loads sizes it to the final face
// picture.
QRVMain::QRVMain(PlayerContext& context)
    : QWidget(nullptr),
      context_(context),
      buttons_(context.skin, context.settings.record, context.panel.Tensou()) {
  // Substitutions are installed before any control exists, so fonts named by settings and skins
  // resolve from the start.
  FontSubstitutesInstall();
  setObjectName(QStringLiteral("QRVMain"));
  setWindowTitle(QStringLiteral("RUREzavazLite"));
  setWindowIcon(QIcon(QStringLiteral(":/qrv/icon.png")));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setAcceptDrops(true);
  resize(layout::kFaceWidth, layout::kFaceHeight);
  ControlsCreate();
  FaceBoxesFill();
  TimersCreate();
  ControlsConnect();
}

// The boxes are cleared only while the panel still holds this window's boxes, so boxes belonging
// to another window stay as they are.
QRVMain::~QRVMain() {
  // the panel draws into these boxes only while they exist
  if (context_.panel.Boxes().Picture1 == controls_.Picture1) context_.panel.BoxesSet({});
}

// Creation order matters because a later sibling lies above an earlier one. Picture1 is created
// first and hidden, and paintEvent draws its image instead of showing the box. PTAG is a child of
// p2 and fiLE a child of Fmaniu.
void QRVMain::ControlsCreate() {
  MainControls& c = controls_;
  c.Picture1 = BoxCreate(this, {"Picture1", 0, 0, layout::kFaceWidth, layout::kFaceHeight, -1});
  c.Picture1->hide();
  c.PM = BoxCreate(this, layout::kPM);
  c.p2 = BoxCreate(this, layout::kP2);
  c.p2->hide();
  c.PTAG = BoxCreate(c.p2, layout::kPTAG);
  c.PTAG->hide();
  c.Ptime = BoxCreate(this, layout::kPtime);
  c.jyou = BoxCreate(this, layout::kJyou);
  c.PAllselect = BoxCreate(this, layout::kPAllselect);
  c.Pselect = BoxCreate(this, layout::kPselect);
  c.PTRC1 = BoxCreate(this, layout::kPTRC1);
  c.PTRC2 = BoxCreate(this, layout::kPTRC2);
  c.Pic = BoxCreate(this, layout::kPic);
  c.skipr = BoxCreate(this, layout::kSkipr);
  c.rrb = BoxCreate(this, layout::kRrb);
  c.stopb = BoxCreate(this, layout::kStopb);
  c.playb = BoxCreate(this, layout::kPlayb);
  c.puse = BoxCreate(this, layout::kPuse);
  c.ffb = BoxCreate(this, layout::kFfb);
  c.skipf = BoxCreate(this, layout::kSkipf);
  c.Fmaniu = BoxCreate(this, layout::kFmaniu);
  c.fiLE = LabelCreate(c.Fmaniu, "fiLE", QStringLiteral("File"));
  c.Image9 = BoxCreate(this, layout::kImage9);
  c.Image8 = BoxCreate(this, layout::kImage8);
  c.MOJIL = LabelCreate(this, "MOJIL", QString());
}

void QRVMain::FaceBoxesFill() {
  const MainControls& c = controls_;
  display::FaceBoxes b;
  b.Picture1 = c.Picture1;
  b.PM = c.PM;
  b.p2 = c.p2;
  b.PTAG = c.PTAG;
  b.Ptime = c.Ptime;
  b.jyou = c.jyou;
  b.PAllselect = c.PAllselect;
  b.Pselect = c.Pselect;
  b.PTRC1 = c.PTRC1;
  b.PTRC2 = c.PTRC2;
  b.Pic = c.Pic;
  // The order here is the skin button index: 0 play, 1 stop, 2 pause, 3 step forward, 4 step back,
  // 5 next, 6 previous, 7 menu, 8 close, 9 minimise.
  b.buttons = {c.playb, c.stopb, c.puse,   c.ffb,    c.rrb,
               c.skipf, c.skipr, c.Fmaniu, c.Image8, c.Image9};
  b.fiLE = c.fiLE;
  b.MOJIL = c.MOJIL;
  context_.panel.BoxesSet(b);
  buttons_.BoxesSet(b);
}

// The steps run in a fixed order: the skin can move boxes, the face is widened, the window size is
// fixed, the glyph is placed and the outline is cut, and only then does every box copy its part of
// the face. When start-up forbids the build, the window only hides and the result is no error.
std::optional<QString> QRVMain::Form_Loads() {
  if (!context_.startup.buildPermitted) {
    hide();
    return std::nullopt;
  }
  SettingsRecord& record = context_.settings.record;
  // The window is created framed, so this call makes it frameless.
  GRBitBltFD::CaptionStrip(*this, true);
  controls_.PM->ScaleSet(PictureBox::Scale::Pixel);
  context_.playback.playState = 2;
  // If the built-in picture is missing, nothing else is built and the message is returned.
  if (!BuiltInFaceLoad()) return QStringLiteral("画像を読み込めませんでした。");
  // a skin that cannot be applied leaves the built-in face or the steps it got through
  if (record.skinOn == 1) context_.settings.SkinApply(context_.skin, context_.panel);
  // Widening comes after the skin, so it applies to whichever face picture ends up loaded.
  FaceWiden();
  setFixedSize(controls_.Picture1->size());
  // The glyph is placed after the skin has had its chance to move Ptime: a 10 x 7 box whose right
  // edge touches Ptime's left edge, at the same top.
  controls_.jyou->Place(QRect(controls_.Ptime->x() - layout::kJyouWidth, controls_.Ptime->y(),
                              layout::kJyouWidth, layout::kJyouHeight));
  // The outline is cut from the widened picture, so the added key-coloured columns are cut away.
  rISYON::RegionFromBitmap(*this, *controls_.Picture1);
  DesignLookTake();
  InfoLineSet(1, QStringLiteral("RUREzavazLiteVer1.64"));
  InfoLineSet(2, QStringLiteral("MIDI/WAVE/AVI/MP3PLAYER"));
  context_.panel.PanelReset();
  buttons_.ButtonsPaint();
  SeekBaseLineDraw();
  context_.settings.ColorTablesInit(context_.panel);
  context_.settings.FontApply(context_.skin, context_.panel);
  update();
  // A badge error returns at once, and the command-line open, the on-top setting, the timers and
  // the centring are skipped.
  if (const auto error = BadgeDraw(QStringLiteral("LOD"))) return error;
  // The command-line target is opened only when a transport exists.
  if (!context_.startup.openTarget.IsEmpty() && transport_)
    transport_->CommandLineOpen(context_.startup.openTarget);
  if (record.topMost == 1) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (record.bottomMost == 1) DesktopAttach(*this);
  qrvsstp::SstpSend(QStringLiteral("_M_1"), QString(), QString());
  moji2_.start(100);
  jyout_.start();
  // Centring runs last, so it uses the fixed final size.
  DesignPositionTake();
  return std::nullopt;
}

bool QRVMain::BuiltInFaceLoad() {
  PictureBox& face = *controls_.Picture1;
  // With AutoSize on, the box takes the picture's size.
  face.AutoSizeSet(true);
  face.ScaleSet(PictureBox::Scale::Pixel);
  const QImage picture(QStringLiteral(":/qrv/face.png"));
  if (picture.isNull()) return false;
  face.PictureSet(picture);
  return true;
}

void QRVMain::FaceWiden() {
  PictureBox& face = *controls_.Picture1;
  face.AutoSizeSet(true);
  face.ScaleSet(PictureBox::Scale::Pixel);
  face.hide();
  // As an example, a width of 290 grows to 290 / 4 * 4 + 4 = 292 pixels, while a width of 288
  // stays as it is. Without an image there is nothing to widen.
  if (face.width() % 4 == 0 || face.Image().isNull()) return;
  // the added columns carry the key colour, so the outline cuts them away
  face.BackColorSet(face.Image().pixel(0, 0));
  face.SizeSet(QSize(face.width() / 4 * 4 + 4, face.height()));
}

void QRVMain::DesignLookTake() {
  const PictureBox& face = *controls_.Picture1;
  // findChildren searches the whole tree, so the search also reaches PTAG inside p2 and the hidden
  // boxes.
  for (PictureBox* box : findChildren<PictureBox*>()) {
    if (box == &face) continue;
    // The position is mapped through the parents. PTAG at (11, 4) inside p2 at (16, 74) copies
    // from face point (27, 78).
    const QPoint at = box->mapTo(this, QPoint(0, 0));
    forms::BitBlt(*box, 0, 0, box->width(), box->height(), face, at.x(), at.y(),
                  forms::RasterOp::SrcCopy);
    box->Refresh();
  }
}

void QRVMain::SeekBaseLineDraw() {
  PictureBox& bar = *controls_.Pic;
  bar.ScaleSet(PictureBox::Scale::Pixel);
  // A horizontal line at row 2 runs across the whole bar, in the skin's COLORREF colour converted
  // for Qt.
  bar.Line(0, 2, bar.width(), 2, forms::FromColorRef(context_.skin.seekBaseLineColor));
  bar.Refresh();
}

void QRVMain::DesignPositionTake() {
  const QScreen* s = screen();
  // Without a screen the window stays where it is.
  if (!s) return;
  const QRect area = s->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void QRVMain::FormMove() {
  const QScreen* s = screen();
  // Without a screen, DockedPlace receives an empty screen rectangle.
  const QRect screenRect = s ? s->geometry() : QRect();
  const std::pair<Companion, int> docked[] = {{Companion::Lyrics, kDockLyrics},
                                              {Companion::PlayList, kDockPlayList}};
  for (const auto& [which, look] : docked) {
    QWidget* window = CompanionGet(which);
    if (!window) continue;
    const QRect place = DockedPlace(geometry(), window->geometry(), screenRect,
                                    context_.skin.dockLooks[static_cast<std::size_t>(look)]);
    // The geometry is set only when it differs, so a window already in place gets no move or
    // resize.
    if (place != window->geometry()) window->setGeometry(place);
  }
}

void QRVMain::WindowsMinimise() {
  // With bottomMost set to 1, nothing minimises, the main window included.
  if (context_.settings.record.bottomMost == 1) return;
  for (const Companion which : {Companion::PlayList, Companion::Lyrics}) {
    QWidget* window = CompanionGet(which);
    // Hidden companions are left as they are.
    if (window && window->isVisible()) window->showMinimized();
  }
  showMinimized();
}

void QRVMain::CompanionSet(Companion which, QWidget* window) {
  companions_[static_cast<std::size_t>(which)] = window;
}

QWidget* QRVMain::CompanionGet(Companion which) const {
  // A QPointer reads null once its window is deleted, so callers check the result for null.
  return companions_[static_cast<std::size_t>(which)].data();
}

void QRVMain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The whole face image is drawn at the origin. WA_OpaquePaintEvent tells Qt not to clear the
  // background first.
  p.drawImage(0, 0, controls_.Picture1->Image());
}

void QRVMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only window-state changes after start-up completes are handled.
  if (event->type() != QEvent::WindowStateChange || !context_.startup.startupComplete) return;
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

void QRVMain::Unload() {
  // Timers stop first so that no tick runs while the media and the engine are being released.
  for (QTimer* timer : {&moji2_, &jyout_, &pmt_, &tclock_}) timer->stop();
  context_.playback.analyzerRunFlag = -1;
  if (transport_) {
    transport_->MediaClose();
    transport_->CdClose();
    // The WMP object is released only when settings record that WMP is present.
    if (context_.settings.record.wmpPresent) transport_->WmpRelease();
  }
  PositionWrite();
  if (transport_) {
    transport_->PlayListEmpty();
    // The flag is cleared after the free, so a second Unload skips Mp3Free.
    if (context_.startup.engineInitialised) {
      transport_->Mp3Free();
      context_.startup.engineInitialised = false;
    }
  }
  // Companion windows close last, and any that were already deleted are skipped.
  for (QPointer<QWidget>& window : companions_) {
    if (window) window->close();
  }
}

void QRVMain::PositionWrite() {
  const QScreen* s = screen();
  // Without a screen, the width written is 0.
  const int screenWidth = s ? s->geometry().width() : 0;
  const QString section = QStringLiteral("VGA");
  profile::IniWrite(section, QStringLiteral("VGA"), QString::number(screenWidth));
  profile::IniWrite(section, QStringLiteral("Left"), QString::number(x()));
  profile::IniWrite(section, QStringLiteral("Top"), QString::number(y()));
}

// ---- Face ------------------------------------------------------------------------------

void QRVMain::InfoLineSet(int line, const QString& text) {
  context_.panel.InfoLineSet(line, text);
  // Each line change also hands the panel the transport's current file, or an empty name when
  // there is no transport.
  context_.panel.InfoLinesFileSet(transport_ ? transport_->CurrentFile() : QString());
}

QString QRVMain::InfoLine(int line) const { return context_.panel.InfoLine(line); }

void QRVMain::TitlePassReset() { context_.panel.title.passCounter = 0; }

int QRVMain::SeekBarWidth() const { return controls_.Pic->width(); }

// Any timer other than Tclock maps to pmt_.
QTimer& QRVMain::Timer(FaceTimer timer) { return timer == FaceTimer::Tclock ? tclock_ : pmt_; }

const QTimer& QRVMain::Timer(FaceTimer timer) const {
  return timer == FaceTimer::Tclock ? tclock_ : pmt_;
}

void QRVMain::TimerEnable(FaceTimer timer, bool on) {
  QTimer& t = Timer(timer);
  // A timer is started only when inactive, because starting a running QTimer would restart its
  // interval.
  if (on && !t.isActive()) t.start();
  if (!on) t.stop();
}

bool QRVMain::TimerEnabled(FaceTimer timer) const { return Timer(timer).isActive(); }

// The badge file is found in the program folder. The badge draws into PM over p2's image from
// Tensou, for the record's analyzer kind. The result is the error description, or none on success.
std::optional<QString> QRVMain::BadgeDraw(const QString& badge) {
  display::ANIMESYON& panel = context_.panel;
  return display::PSetAc256::BadgeDraw(
      sys::ProgramFolder() + QString::fromLatin1(display::PSetAc256::kBadgeFile), badge,
      *controls_.PM, panel.Tensou().p2.Image(), context_.settings.record.analyzerKind,
      panel.analyzerTable);
}

void QRVMain::PanelReset() { context_.panel.PanelReset(); }

PictureBox* QRVMain::Box(FaceBox box) const {
  const MainControls& c = controls_;
  switch (box) {
    case FaceBox::PM:
      return c.PM;
    case FaceBox::p2:
      return c.p2;
    case FaceBox::Ptime:
      return c.Ptime;
    case FaceBox::jyou:
      return c.jyou;
    case FaceBox::PAllselect:
      return c.PAllselect;
    case FaceBox::Pselect:
      return c.Pselect;
    case FaceBox::PTRC1:
      return c.PTRC1;
    case FaceBox::PTRC2:
      return c.PTRC2;
    case FaceBox::Pic:
      return c.Pic;
  }
  // Values without a case give nullptr. BoxRepaint and WipeRestore dereference the result without
  // a check, so they need one of the listed boxes.
  return nullptr;
}

void QRVMain::BoxRepaint(FaceBox box) {
  PictureBox* target = Box(box);
  // Any reveal running on the box is finished first so that it cannot draw over the restored face.
  context_.panel.Reveals().Finish(*target);
  const PictureBox& clean = context_.panel.Tensou().p2;
  // Tensou's p2 holds the face without text. The box's x and y in the main window select the part
  // lying under it.
  forms::BitBlt(*target, 0, 0, target->width(), target->height(), clean, target->x(), target->y(),
                forms::RasterOp::SrcCopy);
  target->Refresh();
}

void QRVMain::TrackCountersClear() {
  const PictureBox& clean = context_.panel.Tensou().p2;
  const int w = controls_.PTRC1->width();
  // Both counters get a region of PTRC1's width and height.
  const int h = controls_.PTRC1->height();
  for (PictureBox* box : {controls_.PTRC1, controls_.PTRC2}) {
    context_.panel.Reveals().Finish(*box);
    forms::BitBlt(*box, 0, 0, w, h, clean, box->x(), box->y(), forms::RasterOp::SrcCopy);
    box->Refresh();
  }
}

void QRVMain::RevealDraw(FaceBox target, const QString& text, std::int32_t restoreFlag) {
  display::TENSOU& t = context_.panel.Tensou();
  PictureBox* buffer = nullptr;
  if (target == FaceBox::PTRC1) buffer = &t.PTRAC[0];
  if (target == FaceBox::PTRC2) buffer = &t.PTRAC[1];
  if (target == FaceBox::p2) buffer = &t.P5;
  // Only PTRC1, PTRC2 and p2 have reveal buffers, and every other target is ignored.
  if (buffer) context_.panel.RevealDraw(*Box(target), *buffer, text, restoreFlag);
}

void QRVMain::TrackNoDraw(const QString& number, const QString& count) {
  context_.panel.TrackNoDraw(number, count);
}

void QRVMain::GradTextDraw(display::GradMember member, const QString& text) {
  context_.panel.GradTextDraw(member, text);
}

void QRVMain::WipeRestore(FaceBox target) { context_.panel.WipeRestore(*Box(target)); }

void QRVMain::TimeShow(display::GradMember member, const QString& text) {
  context_.panel.TimeShow(member, text);
}

// No refresh happens here. Seek drawing clears the bar, then adds lines and marks, then calls
// SeekBarRefresh once.
void QRVMain::SeekBarClear() {
  PictureBox& bar = *controls_.Pic;
  forms::BitBlt(bar, 0, 0, bar.width(), bar.height(), context_.panel.Tensou().p2, bar.x(), bar.y(),
                forms::RasterOp::SrcCopy);
}

void QRVMain::SeekBarLine(int x1, int y1, int x2, int y2, std::int32_t color) {
  controls_.Pic->Line(x1, y1, x2, y2, forms::FromColorRef(color));
}

void QRVMain::SeekMarkDraw(std::int32_t centerX, std::int16_t r, std::int16_t lastRow,
                           std::int32_t color) {
  display::SeekMarkDraw(centerX, *controls_.Pic, r, lastRow, color);
}

void QRVMain::SeekBarRefresh() { controls_.Pic->Refresh(); }

void QRVMain::MenuItemEnable(FaceMenuItem item, bool on) {
  // The call is ignored while no popup menu exists.
  if (popupMenu_) popupMenu_->ItemEnable(item, on);
}

void QRVMain::LyricsWindowShow() {
  // Nothing happens when the lyrics window does not exist.
  if (QWidget* lyrics = CompanionGet(Companion::Lyrics)) lyrics->show();
}

}  // namespace qrv::player
