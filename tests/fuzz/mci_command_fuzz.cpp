// Fuzz target: arbitrary text through the command-string parser, and arbitrary names through the
// quoting rule (a quoted name must always read back unchanged and add no words).
#include <QString>
#include <cstdint>

#include "platform/mci/MciErrors.h"
#include "platform/mci/MciParser.h"
#include "platform/mci/MciQuote.h"

namespace {

void CheckCommand(const QString& text) {
  qrv::mci::MciCommand command;
  if (qrv::mci::ParseCommand(text, &command) != qrv::mci::kOk) return;
  if (command.device.isEmpty()) __builtin_trap();
  if (command.verb != qrv::mci::Verb::Open || command.open.element.isEmpty()) return;
  // An element that was read can be written back with the quoting rule and read again.
  qrv::mci::MciCommand again;
  const QString rebuilt = "open " + qrv::mci::QuoteName(command.open.element) + " alias a";
  if (qrv::mci::ParseCommand(rebuilt, &again) != qrv::mci::kOk) __builtin_trap();
  if (again.open.element != command.open.element) __builtin_trap();
}

void CheckName(const QString& name) {
  // No file name is empty or holds a NUL character.
  if (name.isEmpty() || name.contains(QChar(0))) return;
  qrv::mci::MciCommand command;
  const QString text =
      "open " + qrv::mci::QuoteName(name) + " type AVIVideo alias Animation parent 7 wait";
  if (qrv::mci::ParseCommand(text, &command) != qrv::mci::kOk) __builtin_trap();
  if (command.open.element != name || command.device != QLatin1String("Animation") ||
      command.open.deviceType != QLatin1String("avivideo") || command.open.parent != 7)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckCommand(text);
  CheckName(text);
  return 0;
}
