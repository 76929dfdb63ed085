// A bare Qt window with given timers, each repainting a strip of the window (or nothing): what
// the same timers and repaints cost without any player code, as a reference for the benchmark.
//
//   qrv_timer_floor TITLE [MS:WxH ...]
//
// Each MS:WxH starts a timer of MS milliseconds that repaints a W x H strip (0x0: the timer only
// wakes the event loop). The window is 288 x 142 pixels, the size of the built-in face.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Paints its strips in a colour that changes with every repaint, so each one really draws.
class Face final : public QWidget {
 public:
  int shade = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(shade % 256, 64, 128));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TITLE [MS:WxH ...]\n", argv[0]);
    return 2;
  }
  Face face;
  face.setWindowTitle(QString::fromLocal8Bit(argv[1]));
  face.resize(288, 142);
  const QRegularExpression spec(QStringLiteral("^(\\d+):(\\d+)x(\\d+)$"));
  std::vector<std::unique_ptr<QTimer>> timers;
  for (int i = 2; i < argc; ++i) {
    const QRegularExpressionMatch match = spec.match(QString::fromLocal8Bit(argv[i]));
    if (!match.hasMatch()) {
      std::fprintf(stderr, "bad timer %s (want MS:WxH)\n", argv[i]);
      return 2;
    }
    const QRect strip(0, 0, match.captured(2).toInt(), match.captured(3).toInt());
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, &face, [&face, strip] {
      if (strip.isEmpty()) return;
      ++face.shade;
      face.update(strip);
    });
    timer->start(match.captured(1).toInt());
    timers.push_back(std::move(timer));
  }
  face.show();
  return QApplication::exec();
}
