// The analyzer's drawing styles: what one frame puts into the analyzer box from a wave block or
// a spectrum, pixel by pixel in colours of the analyzer table.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "player/display/ANIMESYON.h"

namespace qrv::player::analyzer {

// One block of the decoder library: 256 values, index 0 to 255.
using Block = std::array<std::int32_t, 256>;

// The displayed heights of the spectrum bars and their peak dots in twips, by band. They start
// at 0 and are kept for the whole run, so a new track's first frames fall from the old levels.
struct Levels {
  Block bars{};
  Block peaks{};
};

// What a style draws from.
enum class Source {
  None,      // nothing but the background
  Wave,      // the two levels of the wave block
  Scope,     // the wave block itself
  Spectrum,  // the spectrum, with falling bars and peak dots
};
Source SourceOf(std::int32_t style);

// The analyzer box's image with the analyzer table. `image` is 32-bit RGB and outlives it.
class Canvas {
 public:
  Canvas(QImage& image, const display::ColorTable& table);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixel (x, y) in entry e of the table; nothing outside the image or for e outside 0..255.
  void Set(std::int64_t x, std::int64_t y, std::int64_t e);

 private:
  uchar* bits_;
  qsizetype stride_;
  int width_;
  int height_;
  const display::ColorTable& table_;
};

// The level of a wave block in pixels: `second` for the first rows (or columns) of a style,
// `first` for the others.
struct WaveLevels {
  std::int32_t first = 0;
  std::int32_t second = 0;
};

// Wave styles 9 to 14 and 20 to 27 (any other style draws nothing).
void WaveDraw(Canvas& canvas, std::int32_t style, WaveLevels levels);
// Style 28: 127 points of the mean of both channels. `first` takes the points' values.
void ScopeDraw(Canvas& canvas, Block& first, const Block& second);
// Spectrum styles 29 to 38 (any other style draws nothing): bars rise at once to the new
// height and fall by 100 twips a frame, peak dots fall by 30 twips a frame.
void SpectrumDraw(Canvas& canvas, std::int32_t style, const Block& first, const Block& second,
                  Levels& levels);

}  // namespace qrv::player::analyzer
