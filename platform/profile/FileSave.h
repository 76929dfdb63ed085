// Saving a file the user asked for (a list file, the search result with its style sheet and
// DTD): replaced whole, and a failure told to the user while the old file stays.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace qrv::profile {

// Replaces the file with `bytes` (see ReplaceWholeFile). When that fails the old file is kept,
// the user is shown "ファイルを作成できませんでした。" with the file and the reason, and the
// result is false.
bool SaveWholeFile(const QString& path, QByteArrayView bytes);

}  // namespace qrv::profile
