// The analyzer kinds the main window knows: the box a skin's kind gives, and the double-click step.
#pragma once

#include <cstdint>

namespace qrv::player {

// The analyzer box `PM` for a kind: the kind used, its size in pixels and whether drawing
// inside the box works in twips (else pixels).
struct AnalyzerBox {
  std::int16_t kind = 29;
  int width = 100;
  int height = 37;
  bool twips = true;
};

// The box for the analyzer kind a skin names: kinds 9 to 27 have their own sizes, 28 to 41 stay
// in the large box, anything else becomes kind 29 in the large box.
AnalyzerBox AnalyzerBoxFor(std::int32_t skinKind);

// The next kind on a double click on the analyzer box: 0 to 8 count up, 28 to 38 count up with
// 38 wrapping to 28, every other kind stays.
std::int16_t AnalyzerKindStep(std::int16_t kind);

}  // namespace qrv::player
