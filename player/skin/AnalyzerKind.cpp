// The analyzer box table of skins and the analyzer kind step.
#include "player/skin/AnalyzerKind.h"

namespace qrv::player {

// Kinds 9 to 27 take their own pixel box from kSmall; kinds 28 to 41 keep the large twips box;
// every other value, negative included, falls back to the default box.
AnalyzerBox AnalyzerBoxFor(std::int32_t skinKind) {
  struct Size {
    int width;
    int height;
  };
  // kinds 9 to 27, in pixels
  static constexpr Size kSmall[] = {
      {70, 5},   {70, 3},  {70, 9},   {70, 5},  {70, 2},  {5, 40}, {255, 50},
      {127, 25}, {64, 12}, {127, 25}, {64, 12}, {70, 6},  {70, 8}, {70, 10},
      {70, 12},  {6, 70},  {8, 70},   {10, 70}, {12, 70},
  };
  if (skinKind >= 9 && skinKind <= 27) {
    // Indexed from kind 9. For example, kind 15 reads kSmall[6], which is a box of 255 x 50
    // pixels.
    const Size& s = kSmall[skinKind - 9];
    return {static_cast<std::int16_t>(skinKind), s.width, s.height, false};
  }
  if (skinKind >= 28 && skinKind <= 41) return {static_cast<std::int16_t>(skinKind), 100, 37, true};
  // The default AnalyzerBox is kind 29 in a 100 x 37 twips box.
  return {};
}

std::int16_t AnalyzerKindStep(std::int16_t kind) {
  // Kind 8 steps to 9, and no branch steps 9 any further.
  if (kind >= 0 && kind <= 8) return static_cast<std::int16_t>(kind + 1);
  // Kind 38 wraps to 28, and kinds 39 to 41 stay as they are.
  if (kind == 38) return 28;
  if (kind >= 28 && kind < 38) return static_cast<std::int16_t>(kind + 1);
  return kind;
}

}  // namespace qrv::player
