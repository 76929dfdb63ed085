// The staged program links no FFmpeg, FluidSynth or SDL library and maps none after a start-up
// without a file, nor FFmpeg or FluidSynth while it plays an MP3: they come with the media and
// synthesizer libraries and the first sound, loaded on first use.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/MappedLibraries.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/player/StagedCopy.h"

namespace qrv::test {
namespace {

QByteArray DynamicSection(const QString& file) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
  if (!readelf.waitForFinished(10000)) return {};
  return readelf.readAllStandardOutput();
}

TEST(MediaLibraries, ProgramAndMp3LibraryLinkNoDecoderLibrary) {
  for (const char* file : {"qrvplay", "libvbmp3.so", "libqrvaudio.so"}) {
    const QByteArray needed = DynamicSection(kStage + QString::fromLatin1(file));
    ASSERT_TRUE(needed.contains("NEEDED")) << file;
    EXPECT_EQ(DecoderLibraryIn(needed), "") << file;
  }
  // the libraries loaded on first use are the ones that bring them
  const struct {
    const char* file;
    const char* brings;
  } loaded[] = {{"libqrvmedia.so", "libavcodec"},
                {"libqrvmidi.so", "libfluidsynth"},
                {"libqrvtags.so", "libtag.so"}};
  for (const auto& l : loaded)
    EXPECT_TRUE(DynamicSection(kStage + QString::fromLatin1(l.file)).contains(l.brings)) << l.file;
}

// A copy of the staged program in a temporary program folder, without the staged files named in
// `without`, run with the offscreen platform and the silent audio driver; ended by SIGTERM.
class StagedPlayer {
 public:
  void Start(const QStringList& without, const QStringList& arguments) {
    StagedCopyMake(home_, without);
    ASSERT_TRUE(StagedCopyStart(process_, home_, runtime_, arguments));
  }
  ~StagedPlayer() {
    // a message box the player shows takes a signal of its own before the window closes
    for (int i = 0; i < 5 && process_.state() == QProcess::Running; ++i) {
      ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
      process_.waitForFinished(1000);
    }
    if (process_.state() == QProcess::Running) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  const TempHome& home() const { return home_; }
  QProcess& process() { return process_; }

  // Waits until start-up has loaded the MP3 library and the helper library by name; returns
  // the program's maps then (empty when it ended first).
  QByteArray MapsOnceStarted() {
    for (int i = 0; i < 200 && process_.state() == QProcess::Running; ++i) {
      const QByteArray maps = Maps(process_.processId());
      if (maps.contains("libvbmp3.so") && maps.contains("libqrvd.so")) return maps;
      process_.waitForFinished(50);
    }
    return {};
  }

 private:
  TempHome home_;
  QTemporaryDir runtime_;
  QProcess process_;
};

TEST(MediaLibraries, StartUpWithoutAFileMapsNoDecoderLibrary) {
  StagedPlayer player;
  player.Start({}, {});
  ASSERT_FALSE(player.MapsOnceStarted().isEmpty());
  // the window's timers run a while without a file
  player.process().waitForFinished(1000);
  ASSERT_EQ(player.process().state(), QProcess::Running);
  EXPECT_EQ(DecoderLibraryIn(Maps(player.process().processId())), "");
}

// True when process `pid` holds `file` open.
bool HoldsOpen(qint64 pid, const QString& file) {
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
    if (fd.symLinkTarget() == file) return true;
  return false;
}

TEST(MediaLibraries, AnMp3PlaysWithoutTheMediaLibraryAndMapsNoDecoderLibrary) {
  StagedPlayer player;
  const QString mp3 = player.home().file(QStringLiteral("tune.mp3"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(QRV_TEST_DATA "/mp3/vbr_plain.mp3"), mp3));
  player.home().write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\n");  // auto play
  player.Start({QStringLiteral("libqrvmedia.so")}, {mp3});
  ASSERT_FALSE(player.MapsOnceStarted().isEmpty());
  // the MP3 library decodes by itself: the file is open while it plays, and neither the media
  // library nor any decoder library is asked for
  bool playing = false;
  for (int i = 0; i < 100 && !playing; ++i) {
    player.process().waitForFinished(50);
    playing = HoldsOpen(player.process().processId(), QFileInfo(mp3).canonicalFilePath());
  }
  EXPECT_TRUE(playing);
  const QByteArray maps = Maps(player.process().processId());
  EXPECT_EQ(DecoderLibraryIn(maps, true), "");
  EXPECT_FALSE(player.process().readAllStandardError().contains("libqrvmedia.so"));
  EXPECT_EQ(player.process().state(), QProcess::Running);
}

}  // namespace
}  // namespace qrv::test
