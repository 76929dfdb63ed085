// The docked windows' shared face, loading, drag rules and unloading.
#include "player/windows/docked/DockedWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/forms/BitBlt.h"
#include "platform/forms/DesktopSession.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"
#include "player/skin/GRBitBltFD.h"
#include "player/skin/rISYON.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

// The plain look's height in twips; FaceBuild converts it to pixels, while the width comes from
// the main window.
constexpr int kPlainHeightTwips = 1755;

}  // namespace

// Both picture boxes start hidden: Picture1 only holds the face that paintEvent and AreaBackground
// copy from, and the text area is shown once FaceBuild has placed it.
DockedWindow::DockedWindow(const WindowLinks& links, int look, const QString& caption,
                           const char* area)
    : QWidget(nullptr, Qt::Window),
      links_(links),
      look_(look),
      picture1_(new PictureBox(this)),
      area_(new PictureBox(this)) {
  setWindowTitle(caption);
  // paintEvent covers the whole window, either with a fill or with the face image that set the
  // window's size, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  forms::ShapedWindowPrepare(*this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->hide();
  area_->setObjectName(QString::fromLatin1(area));
  area_->hide();
  connect(area_, &PictureBox::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            // The press point is mapped to global coordinates, so AreaDrag can use it like a press
            // on the window itself.
            if (button == Qt::LeftButton) AreaDrag(area_->mapToGlobal(pos));
          });
}

void DockedWindow::setVisible(bool visible) {
  // loaded_ is set before Form_Load, so a nested setVisible(true) during loading does not load a
  // second time.
  if (visible && !loaded_) {
    loaded_ = true;
    Form_Load();
  }
  QWidget::setVisible(visible);
}

const DockLook& DockedWindow::Look() const {
  // look_ indexes dockLooks unchecked, so it must be a valid look index.
  return links_.skin.dockLooks[static_cast<std::size_t>(look_)];
}

std::int16_t DockedWindow::FaceBuild(const QString& builtIn, const layout::AreaPlace& design) {
  // a window loaded again after unloading has no frame already
  if (!windowFlags().testFlag(Qt::FramelessWindowHint)) GRBitBltFD::CaptionStrip(*this, true);
  const DockLook& look = Look();
  // State 1 reads the skin's file and state 0 the built-in picture. Any other state, or an image
  // that fails to load, gives plain (99); for example, state 1 with a missing file becomes 99.
  std::int16_t state = look.pictureState;
  QImage picture;
  if (state == kDockSkinPicture) picture = QImage(look.picturePath);
  if (state == kDockNoSkin) picture = QImage(builtIn);
  if (picture.isNull()) state = kDockPlainLook;

  PictureBox& face = *picture1_;
  face.AutoSizeSet(true);
  face.ScaleSet(PictureBox::Scale::Pixel);
  area_->ScaleSet(PictureBox::Scale::Pixel);
  if (state == kDockPlainLook) {
    // The plain look empties the face, takes layout::kFaceWidth when there is no main window, lets
    // the area cover the client and drops any earlier shape.
    face.SizeSet(QSize());
    const int width = links_.mainWindow ? links_.mainWindow->width() : layout::kFaceWidth;
    resize(width, forms::TwipsToPixels(kPlainHeightTwips));
    area_->Place(rect());
    clearMask();
  } else {
    face.PictureSet(picture);
    if (face.width() % 4 != 0) {
      // the added columns carry the key colour, so the outline cuts them away
      face.BackColorSet(face.Image().pixel(0, 0));
      face.SizeSet(QSize(face.width() / 4 * 4 + 4, face.height()));
    }
    const SkinRect& a = look.textArea;
    area_->Place(state == kDockSkinPicture
                     ? QRect(a.left, a.top, a.width, a.height)
                     : QRect(design.left, design.top, design.width, design.height));
    resize(face.size());
    // The window is shaped only after the resize, so the outline matches the padded face.
    rISYON::RegionFromBitmap(*this, face);
  }
  area_->show();
  // paintEvent and AreaBackground follow the state actually built, which may be plain even when
  // the skin asks for a picture.
  usedState_ = state;
  return state;
}

void DockedWindow::AreaFontSet(int points) {
  // An empty font setting keeps the area's current family. Points of zero or less give 9. The font
  // is set only on a change, because the timers call this on every tick.
  QFont font(links_.settings.fontName.isEmpty() ? area_->font().family()
                                                : links_.settings.fontName);
  font.setPointSize(points > 0 ? points : 9);
  if (area_->font() != font) area_->setFont(font);
}

void DockedWindow::AreaBackground() {
  PictureBox& area = *area_;
  area.Cls();
  if (usedState_ == kDockPlainLook) return;
  // Copies the part of the face that lies under the area, at the area's own position in the
  // window.
  forms::BitBlt(area, 0, 0, area.width(), area.height(), *picture1_, area.x(), area.y(),
                forms::RasterOp::SrcCopy);
}

void DockedWindow::PlaceAndRaise() {
  // The dock callback may be empty.
  if (links_.dock) links_.dock();
  if (links_.settings.topMost == 1) setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void DockedWindow::Unload() {
  TimersStop();
  // loaded_ is cleared, so the next show runs Form_Load again.
  loaded_ = false;
  hide();
}

int DockedWindow::FontLineHeight() const {
  // The line height is at least 1, because callers divide the area height by it.
  return std::max(1, QFontMetrics(area_->font()).height());
}

void DockedWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (usedState_ == kDockPlainLook)
    p.fillRect(rect(), area_->BackColor());
  else
    p.drawImage(0, 0, picture1_->Image());
}

void DockedWindow::mousePressEvent(QMouseEvent* event) {
  // The window body drags only while "LISTKASI" is 0.
  if (event->button() == Qt::LeftButton && links_.settings.dockFollow == 0)
    rISYON::CaptionDrag(*this, event->globalPosition().toPoint());
}

// Hiding keeps loaded_, so a later show does not rebuild the window.
void DockedWindow::mouseDoubleClickEvent(QMouseEvent*) { hide(); }

void DockedWindow::closeEvent(QCloseEvent* event) {
  TimersStop();
  // Closing stops the timers and clears loaded_ like Unload, so a reopened window is built afresh.
  loaded_ = false;
  event->accept();
}

void DockedWindow::AreaDrag(QPoint pressGlobal) {
  const auto& looks = links_.skin.dockLooks;
  // Dragging is refused when either docked window's rule is kDockOffsets, not only this window's
  // own rule.
  if (links_.settings.dockFollow != 0 || looks[kDockPlayList].dockRule == kDockOffsets ||
      looks[kDockLyrics].dockRule == kDockOffsets)
    return;
  rISYON::CaptionDrag(*this, pressGlobal);
}

}  // namespace qrv::player
