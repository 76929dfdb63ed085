// Times as the engines report them, the seek-bar scale and the play state of a resume.
#include "player/engines/EngineTime.h"

#include <QRegularExpression>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "player/display/Face.h"
#include "player/engines/EngineLinks.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QrvdLibrary.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// Clamps to the int32 range before the cast, so the conversion cannot overflow. The rounding mode
// is forced to nearest for nearbyint and then restored, so 2.5 gives 2 and 3.5 gives 4 whatever
// mode the caller had set. NaN and infinities give 0.
std::int32_t RoundHalfEven(double value) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (!std::isfinite(value)) return 0;
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(std::clamp(value, kMin, kMax));
  std::fesetround(previous);
  return static_cast<std::int32_t>(rounded);
}

double NumericValue(const QString& reply) {
  // The match is anchored at the start: "12.5abc" gives 12.5, ".5" gives 0.5, and "abc" or "" give
  // 0.
  static const QRegularExpression kLeadingNumber(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
  const QRegularExpressionMatch match = kLeadingNumber.match(reply);
  return match.hasMatch() ? match.captured(0).toDouble() : 0.0;
}

// Worked example for 125700: ms is 125700 and x is 125.7. Minutes are floor(2.095) = 2 and the
// seconds text is floor(5.7) = 5, but the whole seconds round to 126.
TrackTime SecondsFromMsReply(const QString& reply) {
  const std::int32_t ms = RoundHalfEven(NumericValue(reply));
  const double x = ms / 1000.0;
  const double minutes = std::floor(x / 60.0);
  return {RoundHalfEven(x), QString::number(static_cast<qint64>(minutes)),
          QString::number(static_cast<qint64>(std::floor(x - minutes * 60.0))),
          static_cast<double>(ms)};
}

// A null helper, or a helper that returns no split, leaves both texts empty.
TrackTime TimeSplit(const QrvdLibrary* helper, std::int32_t seconds) {
  const auto split = helper ? helper->TimeSplit(seconds) : std::nullopt;
  if (!split) return {seconds, {}, {}};
  return {seconds, QString::number(split->minutes), QString::number(split->seconds)};
}

// A zero or negative length gives 0 instead of dividing by it.
double SeekBarScaleOf(const Face& face, std::int32_t length) {
  return length > 0 ? face.SeekBarWidth() / static_cast<double>(length) : 0.0;
}

std::int16_t PlayingState(const SettingsRecord& settings) { return settings.repeatOn == 1 ? 4 : 1; }

void EngineLinks::PauseToggle(bool playing, bool paused, const std::function<void()>& pause,
                              const std::function<void()>& resume) const {
  // When both flags are true, playing wins and the track is paused.
  if (playing) {
    pause();
    playback.playState = 3;
  } else if (paused) {
    resume();
    playback.playState = PlayingState(settings);
  }
}

}  // namespace qrv::player
