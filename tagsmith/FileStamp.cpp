// Takes a file's size and modification time, to the nanosecond the file system keeps.
#include "tagsmith/FileStamp.h"

#include <sys/stat.h>

#include <QFile>

namespace qrv::tagsmith {

FileStamp FileStamp::Of(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {true, static_cast<qint64>(st.st_size),
          static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace qrv::tagsmith
