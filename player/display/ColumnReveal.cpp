// The column reveal's sweeps, one column per timer tick.
#include "player/display/ColumnReveal.h"

#include <algorithm>

#include "platform/forms/PictureBox.h"
#include "player/display/PanelPixels.h"

namespace qrv::display {
namespace {

constexpr int kPasses = 3;

bool BlackAt(const QImage& image, int x, int y) {
  return image.valid(x, y) && (image.pixel(x, y) & 0x00FFFFFFu) == 0;
}

// Moves past the box's right edge into the next pass; pass 3 means done.
template <typename Sweep>
void PassWrap(Sweep& sweep) {
  while (sweep.pass < kPasses && sweep.x >= sweep.width) {
    ++sweep.pass;
    sweep.x = sweep.pass;
  }
}

}  // namespace

ColumnReveal::ColumnReveal() {
  timer_.setInterval(kColumnMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Step(); });
}

void ColumnReveal::Start(forms::PictureBox& target, const QImage& printed, RowColors rows) {
  Finish(target);
  Sweep sweep{&target, printed, std::move(rows), target.width(), 0, 0};
  PassWrap(sweep);
  if (sweep.pass >= kPasses) return;  // an empty box: nothing to reveal
  sweeps_.push_back(std::move(sweep));
  if (!timer_.isActive()) timer_.start();
}

bool ColumnReveal::Running(const forms::PictureBox& target) const {
  return std::any_of(sweeps_.begin(), sweeps_.end(),
                     [&target](const Sweep& s) { return s.target == &target; });
}

void ColumnReveal::Finish(const forms::PictureBox& target) {
  for (Sweep& sweep : sweeps_) {
    if (sweep.target != &target) continue;
    while (Column(sweep)) {
    }
  }
  Settled();
}

void ColumnReveal::Step() {
  for (Sweep& sweep : sweeps_) Column(sweep);
  Settled();
}

bool ColumnReveal::Column(Sweep& sweep) {
  if (sweep.pass >= kPasses || !sweep.target) {
    sweep.pass = kPasses;
    return false;
  }
  forms::PictureBox& target = *sweep.target;
  const int height = static_cast<int>(sweep.rows.size());
  for (int y = 0; y < height; ++y) {
    const std::optional<QRgb>& color = sweep.rows[static_cast<std::size_t>(y)];
    if (color && BlackAt(sweep.printed, sweep.x, y)) detail::PixelSet(target, sweep.x, y, *color);
  }
  target.Refresh();
  sweep.x += kPasses;
  PassWrap(sweep);
  return true;
}

// Drops the sweeps that are done; the timer runs only while one is left.
void ColumnReveal::Settled() {
  std::erase_if(sweeps_, [](const Sweep& s) { return s.pass >= kPasses || !s.target; });
  if (sweeps_.empty()) timer_.stop();
}

}  // namespace qrv::display
