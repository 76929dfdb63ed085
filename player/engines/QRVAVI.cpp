// `QRVAVI`: the AVI window with its picture box, its load, resize and unload rules.
#include "player/engines/QRVAVI.h"

#include <QCloseEvent>

#include "platform/forms/PictureBox.h"
#include "platform/forms/ScreenFit.h"
#include "platform/forms/Twips.h"
#include "platform/mci/WindowHandles.h"

namespace qrv::player {
namespace {

constexpr int kFormWidth = forms::TwipsToPixels(4815);  // outer size when loaded
constexpr int kFormHeight = forms::TwipsToPixels(3195);

}  // namespace

QRVAVI::QRVAVI(WindowPlace& place, const QWidget* mainWindow)
    : place_(place), picture1_(new forms::PictureBox(this)) {
  setWindowTitle(QStringLiteral("QRV/AVIPlayer"));
  setAttribute(Qt::WA_QuitOnClose, false);  // closing it never ends the program
  picture1_->ScaleSet(forms::PictureBox::Scale::Pixel);
  picture1_->BackColorSet(qRgb(0, 0, 0));
  picture1_->Place(QRect(0, 0, 1, 1));
  picture1_->Cls();
  handle_ = mci::WindowHandles::Instance().Register(picture1_);
  FormSizeSet(kFormWidth, kFormHeight);
  if (place_.saved) {
    move(place_.left, place_.top);
  } else if (mainWindow != nullptr) {
    move(mainWindow->pos());
  }
  forms::OnScreenKeep(*this);  // the screens may have changed since
}

QRVAVI::~QRVAVI() {
  PlaceRemember();
  mci::WindowHandles::Instance().Unregister(handle_);
}

void QRVAVI::FormSizeSet(int formWidth, int formHeight) {
  resize(FormFrame::Inner(formWidth, formHeight, 1));
  PictureFit();  // a hidden window gets its resize event only when shown
}

void QRVAVI::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PictureFit();
}

// The picture keeps the form's size less the frame.
void QRVAVI::PictureFit() {
  picture1_->Place(QRect(QPoint(0, 0), FormFrame::Inner(FormWidth(), FormHeight(), 0)));
}

// Closing the window by hand unloads it as far as its position goes; the owner reuses it.
void QRVAVI::closeEvent(QCloseEvent* event) {
  PlaceRemember();
  event->accept();
}

void QRVAVI::PlaceRemember() { place_ = WindowPlace{y(), x(), true}; }

}  // namespace qrv::player
