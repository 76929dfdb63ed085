// Loads the tag library on first use.
#include "platform/tags/TagLibrary.h"

#include "platform/loader/InternalLibrary.h"
#include "platform/loader/LibraryFiles.h"

namespace qrv::tags {

const TagReader* TagLibrary() {
  // The library is loaded and its entry resolved only once; a null result is cached too, so a
  // failed load is not retried.
  static const TagReader* const reader =
      loader::InternalFactory<TagReader>(loader::kTagLibraryFile, kTagLibraryEntry);
  return reader;
}

std::optional<TagRecord> ReadTags(const QString& path) {
  const TagReader* reader = TagLibrary();
  // Without the library no file has tags.
  if (!reader) return std::nullopt;
  return reader->Read(path);
}

}  // namespace qrv::tags
