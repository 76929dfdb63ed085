// The skin layout: what the skin (or the fixed defaults) decides about the main window's look.
#pragma once

#include <cstdint>

namespace qrv::player {

// Zero at start; start-up's fixed defaults and the skin reader fill it. Colours are COLORREF.
struct SkinLayout {
  std::int32_t skinMode = 0;           // 0 built-in look, 2 skin file
  std::int32_t seekMarkAColor = 0;     // seek-bar A point
  std::int32_t seekMarkBColor = 0;     // seek-bar B point
  std::int32_t statusGlyphColor = 0;   // status glyph `jyou`
  std::int32_t seekPositionColor = 0;  // seek-bar position mark
  std::int32_t seekBaseLineColor = 0;  // base line of the seek bar `Pic`
  std::int16_t seekMarkStyle = 0;      // 0 small marks, other values lines
};

}  // namespace qrv::player
