// Outline from a face picture by key-colour runs, and the caption drag.
#include "player/skin/rISYON.h"

#include <QWidget>
#include <vector>

#include "platform/forms/PictureBox.h"
#include "platform/forms/WindowMove.h"

namespace qrv::player::rISYON {
namespace {

constexpr std::size_t kRunsPerBatch = 256;  // 1024 points of 4-point polygons

// Collects runs and folds them into the outline batch by batch.
class RunBatcher {
 public:
  explicit RunBatcher(QRegion& outline) : outline_(outline) { rects_.reserve(kRunsPerBatch); }

  // Adds the run [x0, x1) of row y; an empty run takes its place in the batch all the same.
  void Add(int x0, int x1, int y) {
    if (x1 > x0) rects_.emplace_back(x0, y, x1 - x0, 1);
    if (++runs_ >= kRunsPerBatch) Flush();
  }

  // Combines the collected runs into the outline with exclusive-or and counts one batch.
  void Flush() {
    QRegion batch;
    // runs are disjoint, one pixel high, never touching and sorted by row then column
    if (!rects_.empty()) batch.setRects(rects_.data(), static_cast<int>(rects_.size()));
    outline_ ^= batch;
    rects_.clear();
    runs_ = 0;
    ++batches_;
  }

  int Batches() const { return batches_; }

 private:
  QRegion& outline_;
  std::vector<QRect> rects_;  // the non-empty runs of the batch
  std::size_t runs_ = 0;      // runs in the batch, empty ones included
  int batches_ = 0;
};

}  // namespace

std::optional<Outline> OutlineBuild(const QImage& picture) {
  const int width = picture.width() / 4 * 4;
  const int height = picture.height();
  if (picture.isNull() || width <= 0 || height <= 0) return std::nullopt;
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const auto colour = [&](int x, int y) {
    return reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x] & 0x00FFFFFFu;
  };
  const QRgb key = colour(0, 0);

  Outline outline{QRegion(0, 0, width, height), 0};
  RunBatcher batcher(outline.region);
  for (int y = 0; y < height; ++y) {
    int start = 0;
    bool inRun = colour(0, y) == key;
    for (int x = 0; x < width; ++x) {
      if (colour(x, y) == key) continue;
      inRun = false;
      batcher.Add(start, x, y);  // empty when no key pixel preceded
      int next = x + 1;
      while (next < width && colour(next, y) != key) ++next;
      if (next >= width) break;  // no key pixel left in the row
      start = next;
      inRun = true;
      x = next;  // the loop goes on after it
    }
    if (inRun) batcher.Add(start, width, y);
  }
  batcher.Flush();
  outline.batches = batcher.Batches();
  if (outline.region.isEmpty()) return std::nullopt;
  return outline;
}

int RegionFromBitmap(QWidget& window, const forms::PictureBox& face) {
  const std::optional<Outline> outline = OutlineBuild(face.Image());
  if (!outline) return -1;
  window.setMask(outline->region);
  window.update();
  return outline->batches;
}

void CaptionDrag(QWidget& window) { forms::WindowMoveStart(window); }

}  // namespace qrv::player::rISYON
