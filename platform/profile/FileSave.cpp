// Saving a user's file through the whole-file replacement, with the failure told.
#include "platform/profile/FileSave.h"

#include "platform/forms/MessageBox.h"
#include "platform/profile/WholeFile.h"

namespace qrv::profile {

bool SaveWholeFile(const QString& path, QByteArrayView bytes) {
  const WriteOutcome written = ReplaceWholeFile(path, bytes);
  if (!written.ok) {
    forms::MsgBox(QStringLiteral("ファイルを作成できませんでした。\r\n") + path +
                  QStringLiteral("\r\n") + written.reason);
  }
  return written.ok;
}

}  // namespace qrv::profile
