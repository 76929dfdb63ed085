// Main window: built from the face picture, shaped by its key colour, dragged by its face.
#include "player/skin/QRVMain.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/profile/QRVINIREJ.h"
#include "player/PlayerContext.h"
#include "player/skin/BuiltInLayout.h"
#include "player/skin/GRBitBltFD.h"
#include "player/skin/rISYON.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

PictureBox* BoxCreate(QWidget* parent, const layout::ControlPlace& place) {
  auto* box = new PictureBox(parent);
  box->setObjectName(QString::fromLatin1(place.name));
  box->Place(QRect(place.left, place.top, place.width, place.height));
  return box;
}

}  // namespace

QRVMain::QRVMain(PlayerContext& context) : QWidget(nullptr), context_(context) {
  setObjectName(QStringLiteral("QRVMain"));
  setWindowTitle(QStringLiteral("RUREzavazLite"));
  setWindowIcon(QIcon(QStringLiteral(":/qrv/icon.png")));
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(layout::kFaceWidth, layout::kFaceHeight);
  tclock_.setInterval(1000);
  pmt_.setInterval(50);
  connect(&tclock_, &QTimer::timeout, this, [this] {
    if (tclockTick_) tclockTick_();
  });
  connect(&pmt_, &QTimer::timeout, this, [this] {
    if (pmtTick_) pmtTick_();
  });
  ControlsCreate();
  ControlsConnect();
}

QRVMain::~QRVMain() = default;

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
  c.fiLE = new QLabel(QStringLiteral("File"), c.Fmaniu);
  c.fiLE->setObjectName(QStringLiteral("fiLE"));
  c.fiLE->hide();
  c.Image9 = BoxCreate(this, layout::kImage9);
  c.Image8 = BoxCreate(this, layout::kImage8);
}

void QRVMain::ControlsConnect() {
  const MainControls& c = controls_;
  // the face and its panel boxes drag the window with the left button
  for (PictureBox* box : {c.p2, c.PM, c.Ptime, c.Pselect, c.PAllselect}) {
    connect(box, &PictureBox::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
              if (button == Qt::LeftButton) FaceDrag();
            });
  }
  connect(c.Image8, &PictureBox::Click, this, &QWidget::close);
  connect(c.Image9, &PictureBox::Click, this, &QWidget::showMinimized);
}

std::optional<QString> QRVMain::Form_Loads() {
  if (!context_.startup.buildPermitted) {
    hide();
    return std::nullopt;
  }
  GRBitBltFD::CaptionStrip(*this, true);
  controls_.PM->ScaleSet(PictureBox::Scale::Pixel);
  context_.playback.playState = 2;
  // A skin's face and layout (skin mode 2) are applied here once the skin reader exists;
  // until then every run shows the built-in face.
  if (!FacePictureLoad()) return QStringLiteral("画像を読み込めませんでした。");
  setFixedSize(controls_.Picture1->size());
  controls_.jyou->Place(QRect(controls_.Ptime->x() - layout::kJyouWidth, controls_.Ptime->y(),
                              layout::kJyouWidth, layout::kJyouHeight));
  rISYON::RegionFromBitmap(*this, *controls_.Picture1);
  InfoLineSet(1, QStringLiteral("RUREzavazLiteVer1.64"));
  InfoLineSet(2, QStringLiteral("MIDI/WAVE/AVI/MP3PLAYER"));
  FaceCopiesTake();
  SeekBaseLineDraw();
  update();
  if (context_.settings.record.topMost == 1) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  DesignPositionTake();
  return std::nullopt;
}

bool QRVMain::FacePictureLoad() {
  PictureBox& face = *controls_.Picture1;
  face.AutoSizeSet(true);
  face.ScaleSet(PictureBox::Scale::Pixel);
  const QImage picture(QStringLiteral(":/qrv/face.png"));
  if (picture.isNull()) return false;
  face.PictureSet(picture);
  if (face.width() % 4 != 0) {
    // the added columns carry the key colour, so the outline cuts them away
    face.BackColorSet(face.Image().pixel(0, 0));
    face.SizeSet(QSize(face.width() / 4 * 4 + 4, face.height()));
  }
  return true;
}

void QRVMain::FaceCopiesTake() {
  const PictureBox& face = *controls_.Picture1;
  for (PictureBox* box : findChildren<PictureBox*>()) {
    if (box == &face || box->isHidden()) continue;
    const QPoint at = box->mapTo(this, QPoint(0, 0));
    forms::BitBlt(*box, 0, 0, box->width(), box->height(), face, at.x(), at.y(),
                  forms::RasterOp::SrcCopy);
    box->Refresh();
  }
}

void QRVMain::SeekBaseLineDraw() {
  PictureBox& bar = *controls_.Pic;
  bar.ScaleSet(PictureBox::Scale::Pixel);
  bar.Line(0, 2, bar.width(), 2, forms::FromColorRef(context_.skin.seekBaseLineColor));
  bar.Refresh();
}

void QRVMain::DesignPositionTake() {
  const QScreen* s = screen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void QRVMain::FaceDrag() {
  if (context_.settings.record.formFixed == 0) rISYON::CaptionDrag(*this);
}

void QRVMain::PositionWrite() {
  const QScreen* s = screen();
  const int screenWidth = s ? s->geometry().width() : 0;
  const QString section = QStringLiteral("VGA");
  profile::IniWrite(section, QStringLiteral("VGA"), QString::number(screenWidth));
  profile::IniWrite(section, QStringLiteral("Left"), QString::number(x()));
  profile::IniWrite(section, QStringLiteral("Top"), QString::number(y()));
}

void QRVMain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, controls_.Picture1->Image());
}

void QRVMain::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) FaceDrag();
}

void QRVMain::closeEvent(QCloseEvent* event) {
  tclock_.stop();
  pmt_.stop();
  context_.playback.analyzerRunFlag = -1;
  PositionWrite();
  event->accept();
}

void QRVMain::InfoLineSet(int line, const QString& text) {
  if (line >= 1 && line <= 4) infoLines_[static_cast<std::size_t>(line - 1)] = text;
}

QString QRVMain::InfoLine(int line) const {
  if (line < 1 || line > 4) return {};
  return infoLines_[static_cast<std::size_t>(line - 1)];
}

int QRVMain::SeekBarWidth() const { return controls_.Pic->width(); }

QTimer& QRVMain::Timer(FaceTimer timer) { return timer == FaceTimer::Tclock ? tclock_ : pmt_; }

const QTimer& QRVMain::Timer(FaceTimer timer) const {
  return timer == FaceTimer::Tclock ? tclock_ : pmt_;
}

void QRVMain::TimerEnable(FaceTimer timer, bool on) {
  QTimer& t = Timer(timer);
  if (on && !t.isActive()) t.start();
  if (!on) t.stop();
}

bool QRVMain::TimerEnabled(FaceTimer timer) const { return Timer(timer).isActive(); }

void QRVMain::TimerTickSet(FaceTimer timer, std::function<void()> tick) {
  (timer == FaceTimer::Tclock ? tclockTick_ : pmtTick_) = std::move(tick);
}

}  // namespace qrv::player
