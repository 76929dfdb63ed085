// Writes a file or drive name into a command string so that it reads back unchanged.
#include "platform/mci/MciQuote.h"

namespace qrv::mci {

QString QuoteName(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace qrv::mci
