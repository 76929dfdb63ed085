// The frame around the player's framed forms (`MTEST`, `QRVAVI`): their sizes are given as outer
// sizes, the inner area plus this frame.
#pragma once

#include <QSize>
#include <algorithm>

namespace qrv::player::FormFrame {

inline constexpr int kWidth = 8;    // pixels of the left and right edges together
inline constexpr int kHeight = 27;  // pixels of the caption and the bottom edge together

// The inner area of a form whose outer size is `formWidth` x `formHeight`, at least `least`
// pixels each way.
inline QSize Inner(int formWidth, int formHeight, int least) {
  return {std::max(formWidth - kWidth, least), std::max(formHeight - kHeight, least)};
}

}  // namespace qrv::player::FormFrame
