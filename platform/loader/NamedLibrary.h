// One of our shared libraries loaded by its file name from a folder, with its routines bound by
// their exported names: all of them or none. A library once loaded stays loaded for the process
// (destroying this object does not unload it), so routines bound from it stay valid.
#pragma once

#include <QLibrary>
#include <QString>

namespace qrv::loader {

// Binds the routines of a loaded library by name and remembers whether one was missing.
class RoutineBinder {
 public:
  explicit RoutineBinder(QLibrary& library) : library_(library) {}

  // Sets `target` to the routine `name`, null when the library does not export it.
  template <typename Fn>
  void operator()(const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(library_.resolve(name));
    complete_ = complete_ && target != nullptr;
  }
  bool Complete() const { return complete_; }

 private:
  QLibrary& library_;
  bool complete_ = true;
};

class NamedLibrary {
 public:
  // `fileName` is one of the names of LibraryFiles.h.
  explicit NamedLibrary(const char* fileName);
  NamedLibrary(const NamedLibrary&) = delete;
  NamedLibrary& operator=(const NamedLibrary&) = delete;

  // Loads the file from `folder` (ending in a slash); false when it is missing or no library.
  bool Load(const QString& folder);

  // Loads the file from `folder` and binds a fresh `Routines` through `bind(binder, routines)`.
  // When the file loads and every routine is found, `routines` receives them and the result is
  // true; otherwise the library is unloaded again and `routines` is left as it was.
  template <typename Routines, typename Bind>
  bool Load(const QString& folder, Routines& routines, Bind bind) {
    Routines found{};
    if (Load(folder)) {
      RoutineBinder binder(library_);
      bind(binder, found);
      if (binder.Complete()) {
        routines = found;
        return true;
      }
    }
    library_.unload();
    return false;
  }

 private:
  const QString fileName_;
  QLibrary library_;
};

}  // namespace qrv::loader
