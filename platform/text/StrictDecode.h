// Decoding that refuses bytes the charset does not hold, for telling encodings apart.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace qrv::text {

// Decodes bytes of the iconv charset `charset` ("CP932", "EUC-JP"); nullopt when some byte
// sequence is not valid there or the charset is unknown.
std::optional<QString> DecodeStrict(const char* charset, QByteArrayView bytes);

}  // namespace qrv::text
