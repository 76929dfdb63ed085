// Writes a file or drive name into a command string so that it reads back unchanged.
#pragma once

#include <QString>

namespace qrv::mci {

// The name between double quotes, every double quote inside it doubled ("a"b" -> "a""b").
QString QuoteName(const QString& name);

}  // namespace qrv::mci
