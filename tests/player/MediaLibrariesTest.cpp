// The staged program links no FFmpeg or FluidSynth library and maps none after a start-up
// without a file: they come with the media and synthesizer libraries, loaded on first use.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TempDir.h"

namespace qrv::test {
namespace {

const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");

// Names of the libraries that must wait until a medium is opened.
const char* const kDecoderLibraries[] = {"libavformat",   "libavcodec", "libavutil",
                                         "libswresample", "libswscale", "libfluidsynth",
                                         "libqrvmedia",   "libqrvmidi"};

// The first of `kDecoderLibraries` that `text` names; empty when none.
QString DecoderLibraryIn(const QByteArray& text) {
  for (const char* name : kDecoderLibraries)
    if (text.contains(name)) return QString::fromLatin1(name);
  return {};
}

QByteArray DynamicSection(const QString& file) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
  if (!readelf.waitForFinished(10000)) return {};
  return readelf.readAllStandardOutput();
}

QByteArray Maps(qint64 pid) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
  return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST(MediaLibraries, ProgramAndMp3LibraryLinkNoDecoderLibrary) {
  for (const char* file : {"qrvplay", "libvbmp3.so"}) {
    const QByteArray needed = DynamicSection(kStage + QString::fromLatin1(file));
    ASSERT_TRUE(needed.contains("NEEDED")) << file;
    EXPECT_EQ(DecoderLibraryIn(needed), QString()) << file;
  }
  // the libraries loaded on first use are the ones that bring them
  const struct {
    const char* file;
    const char* brings;
  } loaded[] = {{"libqrvmedia.so", "libavcodec"}, {"libqrvmidi.so", "libfluidsynth"}};
  for (const auto& l : loaded)
    EXPECT_TRUE(DynamicSection(kStage + QString::fromLatin1(l.file)).contains(l.brings)) << l.file;
}

TEST(MediaLibraries, StartUpWithoutAFileMapsNoDecoderLibrary) {
  TempHome home;
  for (const char* name : {"qrvplay", "libqrvaudio.so", "libvbmp3.so", "libqrvd.so",
                           "libqrvmedia.so", "libqrvmidi.so", "qrvp152.dat"}) {
    const QString file = QString::fromLatin1(name);
    ASSERT_TRUE(QFile::copy(kStage + file, home.file(file))) << name;
  }
  QFile::setPermissions(home.file(QStringLiteral("qrvplay")),
                        QFile::permissions(kStage + QStringLiteral("qrvplay")));
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QRVPLAY_HOME"), home.path());
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(home.file(QStringLiteral("qrvplay")), {});
  ASSERT_TRUE(process.waitForStarted());

  // start-up has loaded the MP3 library and the helper library by name; the window's timers
  // then run a while without a file
  QByteArray maps;
  for (int i = 0; i < 200 && process.state() == QProcess::Running; ++i) {
    maps = Maps(process.processId());
    if (maps.contains("libvbmp3.so") && maps.contains("libqrvd.so")) break;
    process.waitForFinished(50);
  }
  ASSERT_TRUE(maps.contains("libvbmp3.so") && maps.contains("libqrvd.so"));
  process.waitForFinished(1000);
  ASSERT_EQ(process.state(), QProcess::Running);
  maps = Maps(process.processId());
  EXPECT_EQ(DecoderLibraryIn(maps), QString());

  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
  }
}

}  // namespace
}  // namespace qrv::test
