// Converts MIDI ticks to milliseconds and back along a file's tempo changes.
#pragma once

#include <QtGlobal>
#include <vector>

#include "platform/midi/MidiFile.h"

namespace qrv::midi {

class TempoMap {
 public:
  // Built from the file's division and its tempo events (500000 µs per quarter note until the
  // first one). A time-code division has a fixed tick length and ignores tempo events.
  explicit TempoMap(const MidiFile& file);

  double TickToMs(qint64 tick) const;
  // The last tick whose time is at or before `ms`.
  qint64 MsToTick(double ms) const;
  // Time of the file's last event: its playing length.
  double LengthMs() const { return lengthMs_; }

 private:
  struct Segment {
    qint64 tick;       // where this tempo starts
    double ms;         // time at that tick
    double msPerTick;  // tick length from there on
  };
  std::vector<Segment> segments_;  // ordered by tick, first at tick 0
  double lengthMs_ = 0.0;
};

}  // namespace qrv::midi
