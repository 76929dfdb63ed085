// Read-only registry values that platform services answer (for example "PlayerVersion").
#pragma once

#include <QString>
#include <functional>

namespace qrv::profile {

enum class RegRoot { LocalMachine, CurrentUser };

// The text of the value when a service answers it, else empty (also for an unknown key).
QString RegTextRead(RegRoot root, const QString& keyPath, const QString& valueName);

// Lets a platform service answer a value; key path and value name match ignoring case.
// Passing an empty function removes the answer.
void RegValueProvide(RegRoot root, const QString& keyPath, const QString& valueName,
                     std::function<QString()> answer);

}  // namespace qrv::profile
