// Fuzz target: bytes a peer sends to the running player's hand-over socket. A message is taken
// only whole and only with absolute names, reading it in pieces gives what reading it at once
// gives, and what is taken passes through unchanged.
#include <algorithm>
#include <cstdint>

#include "platform/handover/HandOverMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qrv::handover;
  using State = MessageReader::State;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto names = MessageDecode(bytes);
  // the same bytes as a stream, cut into pieces of a length the first byte chooses
  MessageReader stream;
  const qsizetype step = bytes.isEmpty() ? 1 : 1 + static_cast<uchar>(bytes[0]) % 13;
  for (qsizetype at = 0; at < bytes.size(); at += step)
    stream.Take(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
  if ((stream.Current() == State::Complete) != names.has_value()) __builtin_trap();
  if (!names) return 0;
  if (names->isEmpty() || stream.Names() != *names) __builtin_trap();
  for (const QString& name : *names) {
    if (!name.startsWith(u'/')) __builtin_trap();
  }
  if (MessageEncode(*names) != bytes) __builtin_trap();
  return 0;
}
