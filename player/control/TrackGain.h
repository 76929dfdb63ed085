// ReplayGain: the gain the output gives the track that starts, from its tags and the settings'
// choice ("REPLAYGAIN": 0 off, 1 track gain, 2 album gain).
#pragma once

#include <QString>
#include <cstdint>

namespace qrv::player {

// The linear factor for `file` under `setting`: 1 when off, for an empty name, or when the file
// carries no gain. Off reads no tags.
double TrackGainOf(const QString& file, std::int16_t setting);

// Gives the output the factor for `file`.
void TrackGainApply(const QString& file, std::int16_t setting);

}  // namespace qrv::player
