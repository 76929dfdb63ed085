// Loads the media library on first use.
#include "platform/medialib/MediaLibrary.h"

#include "platform/loader/InternalLibrary.h"

namespace qrv::medialib {

const MediaFactory* MediaLibrary() {
  static const MediaFactory* const factory =
      loader::InternalFactory<MediaFactory>(kMediaLibraryFile, kMediaLibraryEntry);
  return factory;
}

}  // namespace qrv::medialib
