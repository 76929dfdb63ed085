// The seek bar's tooltip: the time under the pointer.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace qrv::player {

// The tooltip for pointer position `x` (pixels of the seek bar) at `scale` pixels per second:
// minutes ":" seconds (":0" before a one-digit second) for media kinds 2 to 6, and for kind 1
// (MP3) only while the MP3 engine plays; "--:--" for any other kind. Nothing (the tooltip stays
// as it is) inside the first second's width, with no scale, or for MP3 while not playing.
std::optional<QString> SeekTooltipText(std::int32_t x, double scale, std::int32_t kind,
                                       bool mp3Playing);

}  // namespace qrv::player
