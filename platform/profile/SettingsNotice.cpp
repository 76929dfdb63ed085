// One notice per run about the settings file, shown on the user-interface thread.
#include "platform/profile/SettingsNotice.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

#include "platform/forms/MessageBox.h"

namespace qrv::profile {
namespace {

// Set by the first notice of a run, whichever kind it is, and cleared only by NoticesReset.
std::atomic<bool> g_told{false};

void ShowOnce(const QString& headline, const QString& path, const QString& reason) {
  // exchange tests and sets in one step, so of two threads raising notices at once only one goes
  // on to show its text.
  if (g_told.exchange(true)) return;
  const QString text = headline + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + reason;
  QCoreApplication* app = QCoreApplication::instance();
  // Off the application's thread the box is queued to that thread; with no application object it
  // is shown at once on the calling thread.
  if (app && QThread::currentThread() != app->thread()) {
    QMetaObject::invokeMethod(
        app, [text] { forms::MsgBox(text); }, Qt::QueuedConnection);
    return;
  }
  forms::MsgBox(text);
}

}  // namespace

void NoticeUnreadable(const QString& path, const QString& reason) {
  ShowOnce(QStringLiteral("設定ファイルを読み込めません。設定は保存されません。"), path, reason);
}

void NoticeSaveFailed(const QString& path, const QString& reason) {
  ShowOnce(QStringLiteral("設定を保存できませんでした。"), path, reason);
}

void NoticesReset() { g_told.store(false); }

}  // namespace qrv::profile
