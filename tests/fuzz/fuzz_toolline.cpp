// Fuzz target: the input as a file name through the tool command line and back, exactly, and as a
// command line through the reader.
#include <cstdint>

#include "platform/text/ToolArgs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  qrv::text::ArgRead(text, QStringLiteral("MODE"));
  qrv::text::ArgRead(text, QStringLiteral("FILENAME"));
  qrv::text::ArgumentName(text);

  const QString line =
      QStringLiteral("MODE=A;FILENAME=") + qrv::text::ArgQuote(text) + QStringLiteral(";");
  const qrv::text::ArgText value = qrv::text::ArgRead(line, QStringLiteral("FILENAME"));
  if (value.text != text || qrv::text::ArgValue(line, QStringLiteral("MODE")) != u"A")
    __builtin_trap();
  // a plain value is one the readers keep as it is
  if (!value.quoted &&
      (value.text.contains(u'"') || value.text.contains(u';') ||
       value.text.contains(QStringLiteral(" /")) || value.text != value.text.trimmed()))
    __builtin_trap();
  return 0;
}
