// How the playback state looks on the face: the seek bar and the track counters, drawn through
// the face's own calls.
#pragma once

#include <cstdint>

namespace qrv::player {

class Face;
struct PlaybackGlobals;
struct SkinLayout;

// The seek bar in the skin's style: base line, played part or position marker, and the section
// marks. A track without a length keeps the empty bar.
void SeekBarShow(Face& face, const SkinLayout& skin, const PlaybackGlobals& globals);

// `number` and `count` into the track counters: revealed as gradient text (`restoreFirst` for
// `PTRC1`) when `gradientText`, else in the plain text colour.
void TrackCountersShow(Face& face, bool gradientText, std::int32_t number, std::int32_t count,
                       std::int32_t restoreFirst);

}  // namespace qrv::player
