// Loads one of our shared libraries by its file name from the folder it is asked for.
#include "platform/loader/NamedLibrary.h"

namespace qrv::loader {

NamedLibrary::NamedLibrary(const char* fileName) : fileName_(QString::fromLatin1(fileName)) {}

bool NamedLibrary::Load(const QString& folder) {
  library_.setFileName(folder + fileName_);
  return library_.load();
}

}  // namespace qrv::loader
