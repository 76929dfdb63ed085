// The panel's colour tables: the two-colour gradient and the rainbow sweep.
#include <array>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/ANIMESYON.h"
#include "player/display/PanelPixels.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::display {
namespace {

// The 1536 colours of the sweep: six runs of 256, each moving one channel through all values.
std::array<std::int32_t, 1536> RainbowSweep() {
  std::array<std::int32_t, 1536> sweep{};
  for (int v = 0; v < 256; ++v) {
    sweep[static_cast<std::size_t>(v)] = detail::ColorOf(255, v, 0);
    sweep[static_cast<std::size_t>(256 + v)] = detail::ColorOf(255 - v, 255, 0);
    sweep[static_cast<std::size_t>(512 + v)] = detail::ColorOf(0, 255, v);
    sweep[static_cast<std::size_t>(768 + v)] = detail::ColorOf(0, 255 - v, 255);
    sweep[static_cast<std::size_t>(1024 + v)] = detail::ColorOf(v, 0, 255);
    sweep[static_cast<std::size_t>(1280 + v)] = detail::ColorOf(255, 0, 255 - v);
  }
  return sweep;
}

}  // namespace

ColorTable GradientTable(std::int32_t from, std::int32_t to) {
  const detail::Channels a = detail::ChannelsOf(from);
  const detail::Channels b = detail::ChannelsOf(to);
  const std::array<int, 3> start{a.red, a.green, a.blue};
  const std::array<int, 3> end{b.red, b.green, b.blue};
  std::array<float, 3> step{};
  std::array<float, 3> run{};
  for (std::size_t c = 0; c < 3; ++c) {
    step[c] = start[c] == end[c] ? 0.0f : static_cast<float>((end[c] - start[c]) / 255.0);
    run[c] = static_cast<float>(start[c]);
  }
  ColorTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::array<int, 3> channel{};
    for (std::size_t c = 0; c < 3; ++c) {
      // a channel that has run down to exactly 0 stays there
      if (!(run[c] == 0.0f && step[c] < 0.0f)) run[c] += step[c];
      channel[c] = detail::RoundHalfEven(run[c]);
    }
    table[i] = detail::ColorOf(channel[0], channel[1], channel[2]);
    for (float& value : run) {
      if (value < 0.0f) value = 1.0f;
    }
  }
  return table;
}

ColorTable RainbowTable() {
  static const std::array<std::int32_t, 1536> sweep = RainbowSweep();
  constexpr int k = 6;  // 1536 / 255 to the nearest whole number
  ColorTable table{};
  for (int i = 1; i <= 255; ++i) {
    table[static_cast<std::size_t>(i - 1)] = sweep[static_cast<std::size_t>(k * i - 1)];
  }
  // the sweep itself leaves the last entry alone; it takes the sweep's last item, so the
  // analyzer's top row continues the run
  table[255] = sweep.back();
  return table;
}

void ANIMESYON::GradientBuild(std::int32_t from, std::int32_t to, std::int16_t target) {
  const ColorTable table = GradientTable(from, to);
  switch (target) {
    case kAnalyzerTable:
      analyzerTable = table;
      settings_.rainbowAnalyzer = 0;
      break;
    case kInfoTable:
      infoTable = table;
      settings_.rainbowInfo = 0;
      break;
    case kPreviewTable:
      previewTable = table;
      break;
    default:
      break;
  }
}

void ANIMESYON::RainbowBuild(std::int32_t target, forms::PictureBox* preview,
                             std::int16_t drawFlag) {
  const ColorTable table = RainbowTable();
  if (target == kAnalyzerTable) {
    analyzerTable = table;
    settings_.rainbowAnalyzer = 1;
  } else if (target == kInfoTable) {
    infoTable = table;
    settings_.rainbowInfo = 1;
  }
  if (drawFlag != 0 || !preview) return;
  // the preview's own copy never fills its last entry: the strip ends in a black line
  ColorTable strip = table;
  strip[255] = 0;
  const int height = preview->height();
  for (int x = 0; x < 256; ++x) {
    const QRgb color = forms::FromColorRef(strip[static_cast<std::size_t>(x)]);
    for (int y = 0; y < height; ++y) detail::PixelSet(*preview, x, y, color);
  }
  preview->Refresh();
}

}  // namespace qrv::display
