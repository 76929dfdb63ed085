// Tells the user, once per run, that the settings file cannot be read or could not be saved.
#pragma once

#include <QString>

namespace qrv::profile {

// For a settings file that exists but cannot be read (shown at start-up):
// "設定ファイルを読み込めません。 設定は保存されません。", then the file and the system's reason on
// lines of their own.
void NoticeUnreadable(const QString& path, const QString& reason);

// For a save that failed: "設定を保存できませんでした。", then the file and the system's reason.
void NoticeSaveFailed(const QString& path, const QString& reason);

// Only the first notice of a run is shown, through the message-box service; a notice raised
// off the user-interface thread is shown there. NoticesReset starts a new run (a test that
// builds a fresh player).
void NoticesReset();

}  // namespace qrv::profile
