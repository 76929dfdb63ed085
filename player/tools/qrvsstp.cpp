// SSTP notifier entry points over one qrvsttp object per call.
#include "player/tools/qrvsstp.h"

#include "player/tools/qrvsttp.h"

namespace qrv::qrvsstp {

void SstpSend(const QString& id, const QString& file, const QString& title) {
  tools::qrvsttp message;
  if (!message.libraryPresent()) return;
  message.fiLE = file;
  message.Tag = title;
  message.send(id);
}

float SstpVer() {
  const tools::qrvsttp query;
  if (!query.libraryPresent()) return 0.0f;
  return query.Ver().toFloat() / 1000.0f;
}

}  // namespace qrv::qrvsstp
