// Converts MIDI ticks to milliseconds and back along a file's tempo changes.
#include "platform/midi/TempoMap.h"

#include <algorithm>
#include <cmath>

namespace qrv::midi {
namespace {

constexpr double kDefaultMicrosPerQuarter = 500000.0;

double FramesPerSecond(int division) {
  // A time-code division holds the negative frame rate in its high byte: 0xE7 read as a signed
  // byte is -25, so 25 frames per second.
  const int rate = -static_cast<qint8>(division >> 8);
  return rate == 29 ? 29.97 : rate;
}

}  // namespace

TempoMap::TempoMap(const MidiFile& file) {
  if (file.division & 0x8000) {
    // The low byte is ticks per frame: 25 frames per second with 40 ticks per frame gives 1000
    // ticks per second, so 1 ms per tick.
    const double ticksPerSecond = FramesPerSecond(file.division) * (file.division & 0xFF);
    segments_.push_back({0, 0.0, ticksPerSecond > 0 ? 1000.0 / ticksPerSecond : 1.0});
  } else {
    const double ticksPerQuarter = std::max(file.division, 1);
    segments_.push_back({0, 0.0, kDefaultMicrosPerQuarter / 1000.0 / ticksPerQuarter});
    for (const MidiEvent& event : file.events) {
      if (event.status != 0xFF || event.data1 != 0x51 || event.payload.size() < 3) continue;
      const auto* p = reinterpret_cast<const uchar*>(event.payload.constData());
      // The tempo is a 24-bit big-endian count of microseconds per quarter note: 500000 at 480
      // ticks per quarter is about 1.042 ms per tick.
      const int micros = (p[0] << 16) | (p[1] << 8) | p[2];
      if (micros <= 0) continue;
      const Segment& last = segments_.back();
      const double msPerTick = micros / 1000.0 / ticksPerQuarter;
      if (event.tick == last.tick) {  // a later change at the same tick wins
        segments_.back().msPerTick = msPerTick;
      } else {
        // TickToMs over the segments built so far gives the new segment's start time, so this
        // relies on the events coming in tick order.
        segments_.push_back({event.tick, TickToMs(event.tick), msPerTick});
      }
    }
  }
  lengthMs_ = TickToMs(file.endTick);
}

double TempoMap::TickToMs(qint64 tick) const {
  auto it = std::upper_bound(segments_.begin(), segments_.end(), tick,
                             [](qint64 t, const Segment& s) { return t < s.tick; });
  const Segment& segment = *std::prev(it);
  return segment.ms + static_cast<double>(tick - segment.tick) * segment.msPerTick;
}

qint64 TempoMap::MsToTick(double ms) const {
  auto it = std::upper_bound(segments_.begin(), segments_.end(), ms,
                             [](double m, const Segment& s) { return m < s.ms; });
  // A time before the first segment's start uses the first segment; the tiny margin keeps a time
  // landing exactly on a tick from flooring to the tick before.
  const Segment& segment = *std::prev(it == segments_.begin() ? std::next(it) : it);
  const double ticks = std::floor((ms - segment.ms) / segment.msPerTick + 1e-9);
  return segment.tick + static_cast<qint64>(std::max(ticks, 0.0));
}

}  // namespace qrv::midi
