// Reads a Standard MIDI File (format 0 or 1, also inside a RIFF "RMID" wrapper) into one list of
// events in playing order. Bounded: damaged or hostile files end early or are refused, never
// overrun a buffer or grow without limit.
#pragma once

#include <QByteArray>
#include <vector>

namespace qrv::midi {

struct MidiEvent {
  qint64 tick = 0;     // absolute time in ticks
  quint8 status = 0;   // 0x80..0xEF channel message, 0xF0 system exclusive, 0xFF meta event
  quint8 data1 = 0;    // first data byte (meta: the meta type)
  quint8 data2 = 0;    // second data byte
  QByteArray payload;  // system exclusive bytes without F0 and the closing F7, or meta data
};

struct MidiFile {
  int format = 0;                 // 0 or 1
  int division = 0;               // header division word: ticks per quarter note, or SMPTE
  std::vector<MidiEvent> events;  // every track merged, ordered by tick (file order at a tie)
  qint64 endTick = 0;             // tick of the last event of any track (its end-of-track mark)
};

inline constexpr qsizetype kMaxMidiFileBytes = 16 * 1024 * 1024;
inline constexpr size_t kMaxMidiEvents = 1'000'000;

// Parses `data`. False when it is not a format 0 or 1 MIDI file with a usable division or when
// it is beyond the limits above. A track that breaks off early keeps its events up to the break.
bool ParseMidiFile(const QByteArray& data, MidiFile* file);

}  // namespace qrv::midi
