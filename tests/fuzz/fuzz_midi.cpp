// Fuzz target: MIDI file bytes through the title reader.
#include <QBuffer>
#include <cstdint>

#include "player/mediainfo/MP3ID.h"
#include "support/ScriptedMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static qrv::test::ScriptedMessages messages;  // a broken file may be reported; none is shown
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  buffer.open(QIODevice::ReadOnly);
  qrv::MP3ID::MidiInfo info;
  const qint16 r = qrv::MP3ID::MidiReadFrom(buffer, info);
  if ((r == 1) == info.title.isEmpty()) __builtin_trap();
  if (info.title.size() > 255) __builtin_trap();
  messages.texts.clear();  // kept from growing over a long run
  messages.shown.clear();
  return 0;
}
