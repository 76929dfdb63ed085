// The seek bar and the track counters drawn from the playback state.
#include "player/control/FaceDrawing.h"

#include "player/display/ANIMESYON.h"
#include "player/display/Face.h"
#include "player/engines/EngineTime.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/skin/SkinLayout.h"

namespace qrv::player {
namespace {

// Radius passed to every marker that `SeekMarkDraw` draws: the position marker and the A and B
// marks.
constexpr std::int16_t kMarkRadius = 4;

}  // namespace

void SeekBarShow(Face& face, const SkinLayout& skin, const PlaybackGlobals& globals) {
  const int width = face.SeekBarWidth();
  face.SeekBarClear();
  face.SeekBarLine(0, 2, width, 2, skin.seekBaseLineColor);
  const std::int32_t length = globals.trackLength;
  // A zero or negative length leaves only the base line. This also keeps the division below from
  // using a zero length.
  if (length <= 0) {
    face.SeekBarRefresh();
    return;
  }
  // Pixels per second of track. With a 200-pixel bar and a 100-second track this is 2.0, so
  // position 37 lands near x 74.
  const double perSecond = static_cast<double>(width) / length;
  const std::int32_t d = RoundHalfEven(perSecond * globals.trackPosition);
  const std::int32_t a = RoundHalfEven(perSecond * globals.sectionStart);
  const std::int32_t b = RoundHalfEven(perSecond * globals.sectionEnd);
  // Skin style 0 draws round markers. Any other value draws lines and ticks.
  const bool markers = skin.seekMarkStyle == 0;
  const std::int16_t state = globals.sectionState;
  if (markers) {
    face.SeekMarkDraw(d, kMarkRadius, 5, skin.seekPositionColor);
  } else if (state != 2) {
    face.SeekBarLine(0, 2, d, 2, skin.seekPositionColor);
  }
  // States 1 and 2 show mark A. Only state 2 adds mark B.
  if (state == 1 || state == 2) {
    if (markers) {
      face.SeekMarkDraw(a, kMarkRadius, 6, skin.seekMarkAColor);
    } else {
      if (state == 2) face.SeekBarLine(a, 2, d, 2, skin.seekPositionColor);
      face.SeekBarLine(a, 1, a, 4, skin.seekMarkAColor);
    }
  }
  if (state == 2) {
    if (markers) {
      face.SeekMarkDraw(b, kMarkRadius, 6, skin.seekMarkBColor);
    } else {
      face.SeekBarLine(b, 1, b, 4, skin.seekMarkBColor);
    }
  }
  // The bar is refreshed once, after every part has been drawn.
  face.SeekBarRefresh();
}

void TrackCountersShow(Face& face, bool gradientText, std::int32_t number, std::int32_t count,
                       std::int32_t restoreFirst) {
  const QString numberText = display::ANIMESYON::CounterText(number);
  const QString countText = display::ANIMESYON::CounterText(count);
  // Only the first counter gets `restoreFirst`; the second always receives 0.
  if (gradientText) {
    face.RevealDraw(Control::PTRC1, numberText, restoreFirst);
    face.RevealDraw(Control::PTRC2, countText, 0);
  } else {
    face.TrackNoDraw(numberText, countText);
  }
}

}  // namespace qrv::player
