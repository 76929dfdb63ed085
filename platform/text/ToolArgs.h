// Reading the tool command line the player starts its companion programs with.
#pragma once

#include <QString>

namespace qrv::text {

// The value of `key` in a tool command line: found case-insensitively (first occurrence), from
// the second character after the key (the first being "=") up to the next ";" after the key, or
// to the end when no ";" follows. Empty when the key is absent.
QString ArgValue(const QString& commandLine, const QString& key);

}  // namespace qrv::text
