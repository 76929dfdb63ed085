// Loads the media library on first use.
#include "platform/medialib/MediaLibrary.h"

#include "platform/loader/InternalLibrary.h"
#include "platform/loader/LibraryFiles.h"

namespace qrv::medialib {

const MediaFactory* MediaLibrary() {
  static const MediaFactory* const factory =
      loader::InternalFactory<MediaFactory>(loader::kMediaLibraryFile, kMediaLibraryEntry);
  return factory;
}

}  // namespace qrv::medialib
