// Outline from a face picture by key-colour runs, and the caption drag.
#include "player/skin/rISYON.h"

#include <QWidget>
#include <utility>
#include <vector>

#include "platform/forms/PictureBox.h"
#include "platform/forms/WindowMove.h"

namespace qrv::player::rISYON {
namespace {

constexpr qint64 kRunsPerBatch = 256;  // 1024 points of 4-point polygons

using Spans = std::vector<std::pair<int, int>>;  // [x0, x1) stretches of one row, left to right

// The stretches of `row` whose colour is not `key`, within the first `width` pixels. Returns
// the number of key runs the run scan adds for the row: one ahead of every shown stretch (empty
// when no key pixel precedes it) and one more when the row ends in key colour.
qint64 ShownSpans(const QRgb* row, int width, QRgb key, Spans& spans) {
  spans.clear();
  const auto isKey = [&](int x) { return (row[x] & 0x00FFFFFFu) == key; };
  int x = 0;
  while (x < width) {
    while (x < width && isKey(x)) ++x;
    if (x == width) break;
    const int start = x;
    while (x < width && !isKey(x)) ++x;
    spans.emplace_back(start, x);
  }
  return static_cast<qint64>(spans.size()) + (isKey(width - 1) ? 1 : 0);
}

// Collects the shown stretches row by row into bands of equal rows, the region's own form:
// sorted by row then column, neighbouring rows with the same stretches merged into one band.
class BandBuilder {
 public:
  // Room for `rects` rectangles, so the list is never moved while it grows.
  explicit BandBuilder(std::size_t rects) { rects_.reserve(rects); }
  void Row(int y, Spans& spans) {
    if (spans == band_) return;  // the band grows by this row
    Close(y);
    band_.swap(spans);
    top_ = y;
  }
  void Close(int bottom) {
    for (const auto& [x0, x1] : band_) rects_.emplace_back(x0, top_, x1 - x0, bottom - top_);
    band_.clear();
  }
  QRegion Region() const {
    QRegion region;
    if (!rects_.empty()) region.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return region;
  }

 private:
  Spans band_;  // the stretches of every row of the open band
  int top_ = 0;
  std::vector<QRect> rects_;
};

}  // namespace

// The window shows every pixel whose colour differs from pixel (0, 0): the whole rectangle with
// each key-coloured run cut away, built row by row rather than by combining run regions.
std::optional<Outline> OutlineBuild(const QImage& picture) {
  const int width = picture.width() / 4 * 4;
  const int height = picture.height();
  if (picture.isNull() || width <= 0 || height <= 0) return std::nullopt;
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const auto line = [&](int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)); };
  const QRgb key = line(0)[0] & 0x00FFFFFFu;

  // a first pass counts, so the rectangles are made in a list of their final size: a picture
  // with many runs makes hundreds of thousands of them
  Spans spans;
  qint64 runs = 0;
  std::size_t stretches = 0;
  for (int y = 0; y < height; ++y) {
    runs += ShownSpans(line(y), width, key, spans);
    stretches += spans.size();
  }
  BandBuilder bands(stretches);
  for (int y = 0; y < height; ++y) {
    ShownSpans(line(y), width, key, spans);
    bands.Row(y, spans);
  }
  bands.Close(height);
  Outline outline{bands.Region(), static_cast<int>(runs / kRunsPerBatch + 1)};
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

void CaptionDrag(QWidget& window, QPoint pressGlobal) { forms::WindowDragArm(window, pressGlobal); }

}  // namespace qrv::player::rISYON
