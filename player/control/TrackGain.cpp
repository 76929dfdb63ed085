// ReplayGain of the track that starts.
#include "player/control/TrackGain.h"

#include "platform/audio/AudioOutput.h"
#include "platform/tags/TagValues.h"
#include "player/mediainfo/TrackTags.h"

namespace qrv::player {

// Any setting other than 1 or 2, including 0, returns 1.0 without reading tags.
double TrackGainOf(const QString& file, std::int16_t setting) {
  if (file.isEmpty() || (setting != 1 && setting != 2)) return 1.0;
  const auto mode = setting == 1 ? tags::GainMode::Track : tags::GainMode::Album;
  return tags::GainFactor(MP3ID::TrackTags(file), mode);
}

void TrackGainApply(const QString& file, std::int16_t setting) {
  // Setting the factor for each start puts the gain back to 1 when the gain is off, instead of
  // keeping the previous track's gain.
  audio::AudioOutput::Instance().SetTrackGain(TrackGainOf(file, setting));
}

}  // namespace qrv::player
