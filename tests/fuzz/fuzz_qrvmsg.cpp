// Fuzz target: "qrvmsg.ini" bytes through the profile lookup and placeholder expansion.
#include <cstdint>

#include "platform/profile/IniDocument.h"
#include "platform/text/CodePage.h"
#include "player/tools/qrvsttp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes are decoded as file text and then parsed as an INI document.
  const QString content = qrv::text::DecodeFileText(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const auto doc = qrv::profile::IniDocument::FromText(content);
  qrv::tools::qrvsttp message;
  // Both fields are placeholder text, and the size bound below must hold even so.
  message.fiLE = QStringLiteral("%MT%MF.mp3");
  message.Tag = QStringLiteral("%MF");
  for (const char* id :
       {"_M_1", "_MP_1", "_MP_2", "_MID_1", "_MID_2", "_WAV_1", "_AVI_1", "_ERR_1"}) {
    // A missing key gives an empty string, and every value is cut to 127 characters before
    // expansion.
    const QString text = doc.Value(u"QRVMSG", QStringLiteral("ID") + QLatin1String(id))
                             .value_or(QString())
                             .left(127);
    // For 127 characters the bound is 127 + (42 + 1) * 7 = 428; the result also goes through the
    // lossy code page 932 conversion.
    const QString expanded = message.MsgExpand(text);
    // each placeholder adds at most 10 - 3 characters
    if (expanded.size() > text.size() + (text.size() / 3 + 1) * 7) __builtin_trap();
    (void)qrv::text::ToCp932Lossy(expanded);
  }
  return 0;
}
