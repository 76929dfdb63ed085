// The analyzer's drawing styles: wave levels as rows or columns, the scope, and the spectrum
// with falling bars and peak dots.
#include "player/engines/AnalyzerStyles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/forms/ColorRef.h"
#include "platform/forms/Twips.h"

namespace qrv::player::analyzer {
namespace {

constexpr double kTwips = forms::kTwipsPerPixel;  // twips per pixel in x and in y

// Nearest whole number, halves to the even neighbour; far values are held at the int64 range
// (they land outside the box).
std::int64_t Round(double value) {
  constexpr double kFar = 4e18;
  if (!(value > -kFar)) return static_cast<std::int64_t>(-kFar);  // also NaN
  if (value > kFar) return static_cast<std::int64_t>(kFar);
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// ---- wave styles ----

// Where the running value k puts a pixel.
enum class Along {
  Right,  // x = k on the given rows
  Left,   // x = W - 1 - k on the given rows
  Up,     // y = H - k on the given columns
};

// The colour of k: entry c x k, with c = 255 / W (or / H) rounded, or entry 2k + 55.
enum class Ramp { PerWidth, PerHeight, Fixed };

// One channel: k runs from 0 up to its level over `count` rows (or columns) from `firstLine`.
struct Trace {
  bool secondChannel = false;
  int firstLine = 0;
  int count = 0;
};

struct WaveStyle {
  Along along = Along::Right;
  Ramp ramp = Ramp::PerWidth;
  bool gapped = false;  // values of k that are multiples of 3 stay empty
  std::int64_t limit = std::numeric_limits<std::int64_t>::max();  // k never passes it
  std::array<Trace, 2> traces{};
  int traceCount = 2;
};

std::optional<WaveStyle> WaveStyleOf(std::int32_t style) {
  const auto rows = [](Along along, Ramp ramp, Trace a, Trace b) {
    return WaveStyle{along, ramp, false, std::numeric_limits<std::int64_t>::max(), {a, b}, 2};
  };
  switch (style) {
    case 9:
      return rows(Along::Right, Ramp::PerWidth, {true, 0, 2}, {false, 3, 2});
    case 10:
      return rows(Along::Right, Ramp::PerWidth, {true, 0, 1}, {false, 2, 1});
    case 11:
      return rows(Along::Right, Ramp::PerWidth, {true, 0, 4}, {false, 5, 4});
    case 12:
      return rows(Along::Left, Ramp::Fixed, {true, 0, 2}, {false, 3, 2});
    case 13: {
      WaveStyle s = rows(Along::Right, Ramp::Fixed, {true, 0, 2}, {});
      s.traceCount = 1;
      return s;
    }
    case 14: {
      WaveStyle s = rows(Along::Up, Ramp::PerHeight, {false, 0, 2}, {true, 3, 2});
      s.limit = 70;
      return s;
    }
    default:
      break;
  }
  if (style >= 20 && style <= 23) {
    const int n = style - 18;  // rows per channel: 2 to 5
    WaveStyle s = rows(Along::Right, Ramp::PerWidth, {true, 0, n}, {false, style - 17, n});
    s.gapped = true;
    return s;
  }
  if (style >= 24 && style <= 27) {
    const int n = style - 22;  // columns per channel: 2 to 5
    WaveStyle s = rows(Along::Up, Ramp::PerHeight, {true, 0, n}, {false, style - 20, n});
    s.gapped = true;
    return s;
  }
  return std::nullopt;
}

void TraceDraw(Canvas& canvas, const WaveStyle& s, const Trace& trace, std::int64_t level,
               std::int64_t step, std::int64_t offset) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  // beyond this k every pixel falls outside the box
  const std::int64_t extent = s.along == Along::Up ? h : w - 1;
  const std::int64_t last = std::min({level, s.limit, extent});
  for (std::int64_t k = 0; k <= last; ++k) {
    if (s.gapped && k % 3 == 0) continue;
    const std::int64_t e = step * k + offset;
    for (int line = trace.firstLine; line < trace.firstLine + trace.count; ++line) {
      switch (s.along) {
        case Along::Right:
          canvas.Set(k, line, e);
          break;
        case Along::Left:
          canvas.Set(w - 1 - k, line, e);
          break;
        case Along::Up:
          canvas.Set(line, h - k, e);
          break;
      }
    }
  }
}

// ---- spectrum styles ----

struct SpectrumStyle {
  int step = 1;  // s: columns 0, s, 2s, ... show band s x column
  int lastColumn = 255;
  bool bars = true;      // false: peak dots only
  bool wide = true;      // two pixels wide (style 29: one)
  bool striped = false;  // styles 34 to 38: odd rows only, peak dots in the last entry
};

std::optional<SpectrumStyle> SpectrumStyleOf(std::int32_t style) {
  if (style < 29 || style > 38) return std::nullopt;
  SpectrumStyle s;
  switch (style) {
    case 29:
    case 34:
    case 38:
      s.step = 1;
      s.lastColumn = 255;
      break;
    case 30:
    case 33:
    case 35:
      s.step = 2;
      s.lastColumn = 127;
      break;
    case 31:
    case 36:
      s.step = 3;
      s.lastColumn = 85;
      break;
    default:  // 32, 37
      s.step = 4;
      s.lastColumn = 63;
      break;
  }
  s.bars = style != 33 && style != 38;
  s.wide = style != 29;
  s.striped = style >= 34;
  return s;
}

// A level rises at once to `height`; otherwise it falls by `fall`, not below 0 nor `height`.
std::int32_t LevelNext(std::int32_t level, std::int32_t height, std::int32_t fall) {
  if (level < height) return height;
  std::int64_t next = static_cast<std::int64_t>(level) - fall;
  if (next < 0) next = 0;
  if (next < height) next = height;
  return Clamp32(next);
}

constexpr std::int32_t kBarFall = 100;  // twips a frame
constexpr std::int32_t kPeakFall = 30;
constexpr std::int64_t kSilence = 40;    // a band value at or below it gives no height
constexpr std::int64_t kBaseTwips = 10;  // bars and dots stand this far above the bottom

void BarDraw(Canvas& canvas, const SpectrumStyle& s, int x, std::int64_t bottom, std::int64_t top) {
  for (std::int64_t y = bottom - kBaseTwips; y >= top; y -= forms::kTwipsPerPixel) {
    const double r = static_cast<double>(y) / kTwips;
    const std::int64_t row = Round(r);
    if (row < 0) break;  // the rest lies above the box
    const std::int64_t e = Round(3 * r);
    if (s.striped) {
      if (row % 2 != 0) {
        canvas.Set(x, row, e);
        canvas.Set(x + 1, row, e);
      }
    } else {
      canvas.Set(x, row, e);
      if (s.wide) canvas.Set(x + 1, row, e);
    }
  }
}

void PeakDraw(Canvas& canvas, const SpectrumStyle& s, int x, std::int64_t peakY) {
  const std::int64_t q = Round(static_cast<double>(peakY) / kTwips);
  if (s.striped) {
    if (q % 2 != 0) canvas.Set(x, q, 255);
    canvas.Set(x + 1, q, 255);
  } else {
    canvas.Set(x, q, 0);
    if (s.wide) canvas.Set(x + 1, q, 0);
  }
}

}  // namespace

Source SourceOf(std::int32_t style) {
  if (style == 28) return Source::Scope;
  if (WaveStyleOf(style)) return Source::Wave;
  if (SpectrumStyleOf(style)) return Source::Spectrum;
  return Source::None;
}

Canvas::Canvas(QImage& image, const display::ColorTable& table)
    : bits_(image.bits()),
      stride_(image.bytesPerLine()),
      width_(image.width()),
      height_(image.height()),
      table_(table) {}

void Canvas::Set(std::int64_t x, std::int64_t y, std::int64_t e) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || e < 0 || e > 255) return;
  auto* line = reinterpret_cast<QRgb*>(bits_ + y * stride_);
  line[x] = forms::FromColorRef(table_[static_cast<std::size_t>(e)]);
}

void WaveDraw(Canvas& canvas, std::int32_t style, WaveLevels levels) {
  const std::optional<WaveStyle> s = WaveStyleOf(style);
  if (!s) return;
  std::int64_t step = 2;
  std::int64_t offset = 0;
  switch (s->ramp) {
    case Ramp::PerWidth:
      step = canvas.Width() > 0 ? Round(255.0 / canvas.Width()) : 0;
      break;
    case Ramp::PerHeight:
      step = canvas.Height() > 0 ? Round(255.0 / canvas.Height()) : 0;
      break;
    case Ramp::Fixed:
      offset = 55;
      break;
  }
  for (int t = 0; t < s->traceCount; ++t) {
    const Trace& trace = s->traces[static_cast<std::size_t>(t)];
    TraceDraw(canvas, *s, trace, trace.secondChannel ? levels.second : levels.first, step, offset);
  }
}

void ScopeDraw(Canvas& canvas, Block& first, const Block& second) {
  const double w = canvas.Width();
  const double h = canvas.Height();
  for (std::size_t l = 2; l <= 254; l += 2) {
    first[l] = Clamp32(Round((static_cast<double>(first[l]) + second[l]) / 2 + 100));
    const std::int64_t x = Round(w * kTwips / 256 * static_cast<double>(l) / kTwips);
    const std::int64_t y = Round(h * kTwips / 200 * first[l] / kTwips);
    canvas.Set(x, y, x);
    canvas.Set(x + 1, y, x);
  }
}

void SpectrumDraw(Canvas& canvas, std::int32_t style, const Block& first, const Block& second,
                  Levels& levels) {
  const std::optional<SpectrumStyle> s = SpectrumStyleOf(style);
  if (!s) return;
  const std::int64_t bottom = static_cast<std::int64_t>(canvas.Height()) * forms::kTwipsPerPixel;
  for (int x = 0; x <= s->lastColumn; x += s->step) {
    const auto i = static_cast<std::size_t>(s->step * x);
    const std::int64_t v = first[i] > second[i] ? first[i] : second[i];
    const std::int32_t a = Clamp32(Round(static_cast<double>(bottom) / 70 * (v - kSilence)));
    levels.bars[i] = LevelNext(levels.bars[i], a, kBarFall);
    levels.peaks[i] = LevelNext(levels.peaks[i], levels.bars[i], kPeakFall);
    if (s->bars) BarDraw(canvas, *s, x, bottom, bottom - levels.bars[i] - kBaseTwips);
    PeakDraw(canvas, *s, x, bottom - levels.peaks[i] - kBaseTwips);
  }
}

}  // namespace qrv::player::analyzer
