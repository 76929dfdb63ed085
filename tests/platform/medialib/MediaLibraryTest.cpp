// The media library (libqrvmedia.so) is loaded on first use, and never by the MP3 library: opening,
// playing and decoding an MP3 maps no decoder library (FFmpeg included).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/vbmp3/vbmp3.h"
#include "support/MappedLibraries.h"
#include "support/TestPaths.h"

namespace qrv::test {
namespace {

const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");

TEST(MediaLibrary, Mp3LibraryOpensPlaysAndDecodesWithoutAnyDecoderLibrary) {
  // this test binary links no decoder library itself
  ASSERT_EQ(DecoderLibraryIn(Maps(QCoreApplication::applicationPid())), "");
  void* vbmp3 = dlopen(QFile::encodeName(kStage + QStringLiteral("libvbmp3.so")).constData(),
                       RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(vbmp3, nullptr) << dlerror();
  const auto mp3Init = reinterpret_cast<decltype(&vbmp3_init)>(dlsym(vbmp3, "vbmp3_init"));
  const auto mp3State = reinterpret_cast<decltype(&vbmp3_getState)>(dlsym(vbmp3, "vbmp3_getState"));
  const auto mp3Open = reinterpret_cast<decltype(&vbmp3_open)>(dlsym(vbmp3, "vbmp3_open"));
  const auto mp3Play = reinterpret_cast<decltype(&vbmp3_play)>(dlsym(vbmp3, "vbmp3_play"));
  const auto mp3Decode =
      reinterpret_cast<decltype(&vbmp3_decodeWave)>(dlsym(vbmp3, "vbmp3_decodeWave"));
  const auto mp3Free = reinterpret_cast<decltype(&vbmp3_free)>(dlsym(vbmp3, "vbmp3_free"));
  ASSERT_TRUE(mp3Init && mp3State && mp3Open && mp3Play && mp3Decode && mp3Free);

  mp3Init();
  int32_t position = -1;
  EXPECT_EQ(mp3State(&position), 0);  // no file open
  EXPECT_EQ(position, 0);

  Vbmp3InfoRecord info{};
  ASSERT_EQ(mp3Open(QRV_TEST_DATA "/mp3/vbr_plain.mp3", &info), 1);
  EXPECT_EQ(info.totalSeconds, 4);
  mp3Play();
  EXPECT_EQ(mp3State(&position), 1);
  QThread::msleep(300);  // the decoder thread and the audio device at work
  EXPECT_EQ(mp3State(&position), 1);
  EXPECT_EQ(DecoderLibraryIn(Maps(QCoreApplication::applicationPid()), true), "")
      << "while playing";

  QTemporaryDir dir;
  ASSERT_EQ(mp3Decode(QFile::encodeName(dir.filePath("out.wav")).constData()), 1);
  for (int i = 0; i < 500 && mp3State(nullptr) != 0; ++i) QThread::msleep(10);
  EXPECT_EQ(mp3State(&position), 0);
  EXPECT_GT(QFileInfo(dir.filePath("out.wav")).size(), 44 + 4 * 44100 * 3);
  EXPECT_EQ(DecoderLibraryIn(Maps(QCoreApplication::applicationPid()), true), "")
      << "after a decode";
  mp3Free();
}

}  // namespace
}  // namespace qrv::test
