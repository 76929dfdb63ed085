// Binds one routine of a library loaded at run time by its exported name.
#pragma once

#include <QLibrary>

namespace qrv::loader {

// Sets `target` to the routine `name` of `library`; false (and `target` null) when it is missing.
template <typename Fn>
bool ResolveByName(QLibrary& library, const char* name, Fn& target) {
  target = reinterpret_cast<Fn>(library.resolve(name));
  return target != nullptr;
}

}  // namespace qrv::loader
