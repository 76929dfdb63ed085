// Times as the engines report them: whole seconds with unpadded minutes and seconds texts, the
// seek-bar scale and the play state a resume chooses (with the shared pause rule of EngineLinks).
#pragma once

#include <QString>
#include <cstdint>

namespace qrv::player {

struct PlaybackGlobals;
struct SettingsRecord;
class Face;
class QrvdLibrary;

// A length or position in whole seconds with its minutes and seconds as decimal texts, for the
// display; `ms` keeps the exact time a device reply gave.
struct TrackTime {
  std::int32_t seconds = 0;
  QString minutes;          // no leading zeros
  QString secondsInMinute;  // no leading zeros
  double ms = 0.0;          // milliseconds as read (0 where only whole seconds are known)
};

// The exact length and position of the track that plays, in milliseconds, as its device
// reports them (0 when unknown). A track's end is judged on these, never on whole seconds:
// rounded, a 2.45 s track would read as ended from 1.5 s on.
struct ExactTimes {
  double lengthMs = 0.0;
  double positionMs = 0.0;
};

// The leading decimal number of a device reply ("125700", "-3", "12.5abc"); 0 when the reply is
// empty or does not start with a number.
double NumericValue(const QString& reply);

// `value` rounded to a whole number (halves to even) and kept inside the 32-bit range; 0 for a
// value that is not a number.
std::int32_t RoundHalfEven(double value);

// A reply in milliseconds as seconds: rounded to whole seconds (halves to even), while the two
// texts are cut down (125700 ms gives 126, "2" and "5"); the milliseconds are kept as well.
TrackTime SecondsFromMsReply(const QString& reply);

// `seconds` split by the helper library into minutes and the seconds left. Without a bound
// helper library (null or not loaded) the two texts stay empty: the times are not shown.
TrackTime TimeSplit(const QrvdLibrary* helper, std::int32_t seconds);

// Pixels of the seek bar per second of a track of `length` seconds; 0 for a length of 0 (the
// seek bar then stays empty).
double SeekBarScaleOf(const Face& face, std::int32_t length);

// The play state a start or a resume chooses: 4 when repeat is on, else 1.
std::int16_t PlayingState(const SettingsRecord& settings);

}  // namespace qrv::player
