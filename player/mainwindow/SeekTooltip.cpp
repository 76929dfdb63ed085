// Seek tooltip text from the pointer position and the seek-bar scale.
#include "player/mainwindow/SeekTooltip.h"
#include "player/playlist/MediaKind.h"

#include <cmath>

namespace qrv::player {

std::optional<QString> SeekTooltipText(std::int32_t x, double scale, std::int32_t kind,
                                       bool mp3Playing) {
  // No tooltip when the scale is zero, negative, NaN or infinite, or while the pointer is left of
  // the first second's width: with 2 pixels per second, x = 1 gives nothing.
  if (!(scale > 0.0) || !std::isfinite(scale) || x < scale) return std::nullopt;
  if (kind < playlist::kKindMp3 || kind > playlist::kKindCdda) return QStringLiteral("--:--");
  if (kind == playlist::kKindMp3 && !mp3Playing) return std::nullopt;
  // Example: x = 150 at scale 2 gives 75 seconds, so minutes = 1 and s = 15, giving "1:15"; x = 10
  // gives 5 seconds, and since s <= 9 the text is "0:05".
  const double seconds = x / scale;
  const double minutes = std::floor(seconds / 60.0);
  const double s = std::floor(seconds - minutes * 60.0);
  const auto number = [](double v) { return QString::number(static_cast<long long>(v)); };
  return number(minutes) + (s <= 9.0 ? QStringLiteral(":0") : QStringLiteral(":")) + number(s);
}

}  // namespace qrv::player
