// `MTEST`: the window hosting the media player control, also the Windows Media video window.
#include "player/engines/MTEST.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace qrv::player {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr QSize kFormSize(3510 / kTwipsPerPixel, 795 / kTwipsPerPixel);      // outer
constexpr QSize kControlSize(3585 / kTwipsPerPixel, 2685 / kTwipsPerPixel);  // MP

}  // namespace

MTEST::MTEST() : mp_(new mediaplayer::MediaPlayer(this)) {
  setWindowTitle(QStringLiteral("RUREzavaz/WMAPlayer"));
  // Closing the video window hides it; it never ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  mp_->setGeometry(QRect(QPoint(0, 0), kControlSize));
  FormSizeSet(kFormSize.width(), kFormSize.height());
  CenterOnScreen();
}

void MTEST::FormSizeSet(int formWidth, int formHeight) {
  resize(FormFrame::Inner(formWidth, formHeight, 1));
}

void MTEST::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - FormWidth()) / 2,
       area.top() + (area.height() - FormHeight()) / 2);
}

bool MTEST::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) activated_ = -1;
  return QWidget::event(event);
}

// Once activated, the control fills the form: the form's size less the frame.
void MTEST::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (activated_ != -1) return;
  mp_->resize(FormFrame::Inner(FormWidth(), FormHeight(), 0));
}

}  // namespace qrv::player
