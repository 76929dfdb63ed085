// The tag library (libqrvtags.so): reads tags of every kind through TagLib. It is loaded from the
// program folder the first time a file's tags are asked for, so starting the programs maps no
// tag library.
#pragma once

#include <QString>
#include <optional>

#include "platform/tags/TagRecord.h"

namespace qrv::tags {

class TagReader {
 public:
  virtual ~TagReader() = default;
  // The tags of the local file `path` (ID3v2, Vorbis comments, MP4 atoms, APE, ASF ...); nullopt
  // when the file cannot be read or is of no kind the library knows. For an MPEG file the ID3v1
  // tag is left out: the player reads that one itself, in its own code page.
  virtual std::optional<TagRecord> Read(const QString& path) const = 0;
};

// The reader, loading the library on first use; null when the library cannot be loaded.
const TagReader* TagLibrary();

// The tags of `path` through the library; nullopt when it is missing or cannot read the file.
std::optional<TagRecord> ReadTags(const QString& path);

inline constexpr char kTagLibraryEntry[] = "qrv_tag_reader";

}  // namespace qrv::tags
