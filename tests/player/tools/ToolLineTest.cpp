// File names from the tools menu's command line through the companion programs' readers, and
// through the real staged programs started by the tools menu.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "changer/CommandLine.h"
#include "player/tools/LinkCls.h"
#include "player/tools/ToolStart.h"
#include "support/MenuPick.h"
#include "support/ScriptedMessages.h"
#include "support/TestPaths.h"
#include "support/media/MediaFixtures.h"
#include "tagsmith/tagmain.h"

namespace qrv::tools {
namespace {

struct Name {
  const char* name;
  bool alone = true;  // as a program's only argument it also comes back exactly
};

// Names a reader of the tool command line could take apart, cut or change.
const Name kNames[] = {
    {"/m/a.mp3;b.mp3"},
    {"/m/a;b;.mp3"},
    {"/m/a /b.mp3"},  // a folder "a " and a blank before a "/"
    {"/m/a.mp3 /m/b.mp3"},
    {"/m/x=y;FILENAME=z;MODE=B;.mp3"},
    {"/m/\"q\".mp3"},
    {"/m/\"\";\".mp3"},
    {"/m/it's.mp3"},
    {"/m/two  blanks  .mp3"},
    {" lead.mp3"},
    {"trail.mp3 "},
    {"-x.mp3"},
    {"--help.mp3"},
    {"/m/日本語 ソング；.mp3"},
    {"/m/café\tnew\nline.mp3"},
    {"/m/back\\"},
    {"/m/dir\\/x.mp3\\"},
    {"/m/\\\".mp3"},
    // these read as something else when given alone: a quoted name and a tool command line
    {"\"/m/wrapped.mp3\"", false},
    {"MODE=A;FILENAME=/etc/x.mp3;", false},
};

bool IsMp3(const QString& name) {
  return name.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive);
}

TEST(ToolLine, EveryNameComesBackExactlyThroughEachProgramsReader) {
  for (const Name& n : kNames) {
    const QString name = QString::fromUtf8(n.name);
    SCOPED_TRACE(n.name);
    for (const char* mode : {"A", "B"}) {
      const QString line = ToolArgument(QString::fromLatin1(mode), name);
      // as the tools menu starts a tool, and cut at every blank as a shell would cut it
      for (const QStringList& arguments : {QStringList{line}, line.split(u' ')}) {
        const changer::StartLine changer = changer::ReadCommandLine(arguments);
        EXPECT_EQ(changer.mode, QString::fromLatin1(mode));
        EXPECT_EQ(changer.files, QStringList{name});
        if (mode[0] != 'A') continue;
        const tagsmith::tagmain::StartFile tagsmith = tagsmith::tagmain::StartFileOf(arguments);
        EXPECT_EQ(tagsmith.file, name);
        EXPECT_EQ(tagsmith.refusal.isEmpty(), IsMp3(name));
      }
    }
    if (!n.alone) continue;
    EXPECT_EQ(changer::ReadCommandLine({name}).files, QStringList{name});
    EXPECT_EQ(tagsmith::tagmain::StartFileOf({name}).file, name);
  }
  // plain names keep the line the tools menu always wrote
  EXPECT_EQ(ToolArgument(QStringLiteral("A"), QStringLiteral("/m/my music/a.mp3")),
            "MODE=A;FILENAME=/m/my music/a.mp3;");
}

using test::PickDuring;

// The names of the files opened in `folder` from now on, read from inotify.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
  }
  ~OpenWatch() { ::close(fd_); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // The names opened until the first one comes, or `seconds` pass.
  QStringList First(int seconds) {
    QStringList names;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, seconds * 1000) <= 0) return names;
    QThread::msleep(200);  // a few more may follow
    alignas(inotify_event) char buffer[16384];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) names << QFile::decodeName(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return names;
  }

 private:
  int fd_;
};

// Ends the processes started with an argument that holds `text` (the programs this test started).
void EndProcessesNaming(const QString& text) {
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) &&
        cmdline.readAll().contains(QFile::encodeName(text)))
      ::kill(pid.toInt(), SIGTERM);
  }
}

// The shipped tool lists and the staged programs, chosen from the menu on a ";" name.
TEST(ToolLine, StagedProgramsWorkOnTheNamedFile) {
  QTemporaryDir work;
  const QString decoy = work.filePath(QStringLiteral("a.mp3"));
  const QString file = work.filePath(QStringLiteral("a.mp3;b.mp3"));
  mci::test::ToneSpec tone;
  tone.seconds = 0.5;
  ASSERT_TRUE(mci::test::WriteTone(decoy, tone));
  ASSERT_TRUE(mci::test::WriteTone(file, tone));
  test::ScriptedMessages messages;
  QWidget owner;
  LinkHooks hooks{{QStringLiteral(QRV_STAGE_DIR)}, {QStringLiteral(QRV_STAGE_DIR)}, {}, {}};
  // 0 "---ToolList---", 1 MP3 to WAVE, 2 WAVE to WMA, 3 the tag editor
  {
    OpenWatch opened(work.path());
    LinkCls menu(hooks);
    PickDuring(3, [&] { menu.Show_Menu(owner, file); });
    EXPECT_EQ(opened.First(30).join(u'|'), QStringLiteral("a.mp3;b.mp3"));
    EndProcessesNaming(work.path());
  }
  LinkCls menu(hooks);
  PickDuring(1, [&] { menu.Show_Menu(owner, file); });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!QFile::exists(file + QStringLiteral(".wav")) && std::chrono::steady_clock::now() < until)
    QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(file + QStringLiteral(".wav")));
  EXPECT_FALSE(QFile::exists(decoy + QStringLiteral(".wav")));
  EXPECT_TRUE(messages.texts.isEmpty());
  EndProcessesNaming(work.path());
}

}  // namespace
}  // namespace qrv::tools
