// The one way the programs replace a file: whatever step fails, a full disk at the last write or
// sync included, the old file stays, no temporary file is left and the reason is given; the
// settings and a user's file both tell the user.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/profile/FileSave.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/profile/SettingsNotice.h"
#include "platform/profile/WholeFile.h"
#include "support/FailingFileCalls.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace qrv::profile {
namespace {

using test::FailingFileCalls;
using Fail = FailingFileCalls::Fail;

const QByteArray kOld("old content\r\n");
const QByteArray kNew = QByteArray("new content, longer than the old\r\n").repeated(40);

struct Case {
  const char* name;
  std::vector<Fail> fails;
  int error;
  bool withoutFile;  // the case applies to a file that does not exist yet too
};

const Case kCases[] = {
    {"the disk is full at the write", {Fail::Write}, ENOSPC, true},
    {"the disk is full only at the sync", {Fail::Sync}, ENOSPC, true},
    {"the disk fails at the sync", {Fail::Sync}, EIO, true},
    {"the new file cannot be put in place", {Fail::Rename}, EIO, true},
    // a folder that refuses new files has the file rewritten in place; a failure there puts
    // the old content and length back
    {"in place, the write fails", {Fail::CreateNew, Fail::Write}, EACCES, false},
    {"in place, the sync fails", {Fail::CreateNew, Fail::Sync}, EACCES, false},
};

TEST(WholeFile, AFailureAtAnyStepKeepsTheOldFile) {
  for (const Case& c : kCases) {
    for (const bool exists : {true, false}) {
      if (!exists && !c.withoutFile) continue;
      SCOPED_TRACE(std::string(c.name) + (exists ? ", file exists" : ", no file yet"));
      test::TempHome home;
      const QString file = exists ? home.write("list.qrv", kOld) : home.file("list.qrv");
      WriteOutcome outcome;
      {
        FailingFileCalls failing(c.fails, c.error);
        outcome = ReplaceWholeFile(file, kNew);
      }
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(qt_error_string(c.error), outcome.reason);
      EXPECT_EQ(exists ? kOld : QByteArray(), home.read("list.qrv"));
      EXPECT_EQ(exists ? QStringList{"list.qrv"} : QStringList(),
                QDir(home.path()).entryList(QDir::Files | QDir::Hidden))
          << "no temporary file is left";
      EXPECT_TRUE(ReplaceWholeFile(file, kNew).ok) << "the calls work again";
      EXPECT_EQ(kNew, home.read("list.qrv"));
    }
  }
}

// Both ways a failure reaches the user: a user's own file at once, the settings once a run.
TEST(WholeFile, SavesThatFailAreTold) {
  test::ScriptedMessages messages;
  NoticesReset();
  test::TempHome home;
  const QString list = home.write("mine.qrv", kOld);
  const QString settings = home.write("QRVPlay.ini", "[VGA]\r\nLeft=1\r\n");
  {
    FailingFileCalls full({Fail::Sync}, ENOSPC);
    EXPECT_FALSE(SaveWholeFile(list, kNew));
    EXPECT_FALSE(IniWrite("VGA", "Left", "2", settings));
  }
  EXPECT_EQ(kOld, home.read("mine.qrv"));
  EXPECT_EQ(QByteArray("[VGA]\r\nLeft=1\r\n"), home.read("QRVPlay.ini"));
  const QString reason = QStringLiteral("\r\n") + qt_error_string(ENOSPC);
  EXPECT_EQ((QStringList{QStringLiteral("ファイルを作成できませんでした。\r\n") + list + reason,
                         QStringLiteral("設定を保存できませんでした。\r\n") + settings + reason}),
            messages.texts);
  EXPECT_TRUE(SaveWholeFile(list, kNew));
  EXPECT_EQ(kNew, home.read("mine.qrv"));
  EXPECT_EQ(2, messages.texts.size());
}

}  // namespace
}  // namespace qrv::profile
