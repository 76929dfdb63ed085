// Fuzz target: arbitrary bytes through the sequencer's MIDI file reader and tempo map.
#include <QByteArray>
#include <cmath>
#include <cstdint>

#include "platform/midi/MidiFile.h"
#include "platform/midi/TempoMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qrv::midi::MidiFile file;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!qrv::midi::ParseMidiFile(bytes, &file)) return 0;
  if (file.events.size() > qrv::midi::kMaxMidiEvents) __builtin_trap();
  qint64 previous = 0;
  for (const qrv::midi::MidiEvent& event : file.events) {
    if (event.tick < previous || event.tick > file.endTick) __builtin_trap();
    previous = event.tick;
  }
  const qrv::midi::TempoMap tempo(file);
  const double length = tempo.LengthMs();
  if (!std::isfinite(length) || length < 0) __builtin_trap();
  // Converting back and forth never moves forward, and time grows with ticks.
  const qint64 middle = file.endTick / 2;
  if (tempo.MsToTick(tempo.TickToMs(middle)) > middle) __builtin_trap();
  if (tempo.TickToMs(middle) > length) __builtin_trap();
  return 0;
}
