// Fuzz target: bytes a peer sends to the running player's hand-over socket. A message is taken
// only whole and only with absolute names, and what is taken passes through unchanged.
#include <cstdint>

#include "platform/handover/HandOverMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qrv::handover;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype end = MessageEnd(bytes);
  if (end > bytes.size()) __builtin_trap();
  const auto names = MessageDecode(bytes);
  if (!names) return 0;
  if (end != bytes.size() || names->isEmpty() || names->size() > kNameLimit) __builtin_trap();
  for (const QString& name : *names) {
    if (!name.startsWith(u'/')) __builtin_trap();
  }
  if (MessageEncode(*names) != bytes) __builtin_trap();
  return 0;
}
