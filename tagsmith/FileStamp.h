// What a file looked like when it was read, to notice another program changing it later.
#pragma once

#include <QString>
#include <QtGlobal>

namespace qrv::tagsmith {

struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  qint64 modifiedNs = 0;  // modification time in nanoseconds since the epoch

  static FileStamp Of(const QString& path);
  bool operator==(const FileStamp&) const = default;
};

}  // namespace qrv::tagsmith
