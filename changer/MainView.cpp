// The progress window of one conversion.
#include "changer/MainView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "changer/Messages.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowMove.h"

namespace qrv::changer {
namespace {

using forms::TwipsToPixels;

// All sizes are given in twips and converted once. The bar width also sets the width of both
// file-name labels.
const int kWidth = TwipsToPixels(3630);
const int kHeight = TwipsToPixels(990);
const int kMargin = TwipsToPixels(105);
const int kBarTop = TwipsToPixels(480);
const int kBarWidth = TwipsToPixels(3405);  // ShAll
const int kBarHeight = TwipsToPixels(150);

}  // namespace

MainView::MainView(Conversion& conversion, const ViewFile& file, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool),
      conversion_(conversion),
      total_(file.total),
      lblFileName_(file.current, this),
      lblOutFile_(file.output, this),
      cmdCancel_(QStringLiteral("Cancel"), this),
      lblCount_(Messages::Waiting(file.waiting), this) {
  // The close() in Unload then frees the window. QRChanger keeps only a QPointer to it, which
  // turns null.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  const int line = TwipsToPixels(225);
  lblFileName_.setGeometry(kMargin, TwipsToPixels(45), kBarWidth, line);
  lblOutFile_.setGeometry(kMargin, TwipsToPixels(255), kBarWidth, line);
  const int buttonTop = kBarTop + kBarHeight + TwipsToPixels(45);
  // The button and the count label run from just below the bar to 3 pixels above the window's
  // bottom edge.
  cmdCancel_.setGeometry(kMargin, buttonTop, TwipsToPixels(975), kHeight - buttonTop - 3);
  lblCount_.setGeometry(kMargin + TwipsToPixels(1095), buttonTop, TwipsToPixels(2310),
                        kHeight - buttonTop - 3);
  connect(&cmdCancel_, &QPushButton::clicked, this, &MainView::cmdCancel_Click);
  // Centred on the primary screen's available area, and left where it is when there is no screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Every 50 ms the timer asks the conversion once. This polling is the only way the window learns
  // of progress or an end.
  SECTime_.setInterval(50);
  connect(&SECTime_, &QTimer::timeout, this, &MainView::SECTime_Timer);
  SECTime_.start();
}

void MainView::SECTime_Timer() {
  qint32 position = 0;
  switch (conversion_.Tick(position)) {
    case Conversion::Poll::Finished:
      Unload(Conversion::Outcome::Completed);
      return;
    case Conversion::Poll::Failed:
      Unload(Conversion::Outcome::Failed);
      return;
    case Conversion::Poll::Running:
      if (total_ != 0) {
        // The product is taken in 64 bits so that a large total cannot overflow. For example, with
        // total 240 and position 60 the fill is a quarter of kBarWidth. The clamp keeps a position
        // past the total, or a negative one, inside the bar. With total 0 the bar stays empty and
        // no division happens.
        const qint64 width = static_cast<qint64>(kBarWidth) * position / total_;
        shSetWidth_ = static_cast<int>(std::clamp<qint64>(width, 0, kBarWidth));
        update();
      }
      return;
    case Conversion::Poll::NoChange:
      return;
  }
}

void MainView::cmdCancel_Click() {
  // The timer stops before Cancel, so no further Tick reaches a conversion that is being stopped.
  SECTime_.stop();
  conversion_.Cancel();
  Unload(Conversion::Outcome::Cancelled);
}

void MainView::Unload(Conversion::Outcome outcome) {
  SECTime_.stop();
  hide();  // a message about the outcome shows alone
  // The signal goes out while the window still exists. QRChanger's slot may show a message box
  // before close() deletes the window.
  emit Ended(outcome);
  close();
}

// The fill is drawn before the bar's outline, so the outline stays visible over it. The -1
// adjustment keeps the pen's right and bottom lines inside the bar rectangle.
void MainView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, width() - 1, height() - 1);  // the four edge lines
  const QRect bar(kMargin, kBarTop, kBarWidth, kBarHeight);
  if (shSetWidth_ > 0)
    painter.fillRect(QRect(bar.left(), bar.top(), shSetWidth_, bar.height()),
                     QColor(128, 128, 255));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(bar.adjusted(0, 0, -1, -1));  // ShAll
}

// Only the left button starts a drag. Other buttons do nothing.
void MainView::mousePressEvent(QMouseEvent* event) {
  // a press on the window or one of its labels (they pass it on) drags the window
  if (event->button() == Qt::LeftButton) forms::WindowMoveStart(*this);
}

}  // namespace qrv::changer
