// The media library (libqrvmedia.so) is loaded on first use: the MP3 library maps no decoder
// library until its first open brings the media library and FFmpeg with it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "platform/vbmp3/vbmp3.h"
#include "support/MappedLibraries.h"

namespace qrv::test {
namespace {

const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");

TEST(MediaLibrary, Mp3LibraryLoadsTheMediaLibraryWithItsFirstOpen) {
  // this test binary links no decoder library itself
  ASSERT_EQ(DecoderLibraryIn(Maps(QCoreApplication::applicationPid())), "");
  void* vbmp3 = dlopen(QFile::encodeName(kStage + QStringLiteral("libvbmp3.so")).constData(),
                       RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(vbmp3, nullptr) << dlerror();
  const auto mp3Init = reinterpret_cast<decltype(&vbmp3_init)>(dlsym(vbmp3, "vbmp3_init"));
  const auto mp3State = reinterpret_cast<decltype(&vbmp3_getState)>(dlsym(vbmp3, "vbmp3_getState"));
  const auto mp3Open = reinterpret_cast<decltype(&vbmp3_open)>(dlsym(vbmp3, "vbmp3_open"));
  const auto mp3Free = reinterpret_cast<decltype(&vbmp3_free)>(dlsym(vbmp3, "vbmp3_free"));
  ASSERT_TRUE(mp3Init && mp3State && mp3Open && mp3Free);

  mp3Init();
  int32_t position = -1;
  EXPECT_EQ(mp3State(&position), 0);  // no file open
  EXPECT_EQ(position, 0);
  EXPECT_EQ(DecoderLibraryIn(Maps(QCoreApplication::applicationPid())), "");

  Vbmp3InfoRecord info{};
  EXPECT_EQ(mp3Open(QRV_TEST_DATA "/mp3/vbr_plain.mp3", &info), 1);
  EXPECT_GT(info.totalSeconds, 0);
  const QByteArray maps = Maps(QCoreApplication::applicationPid());
  EXPECT_TRUE(maps.contains("libqrvmedia.so") && maps.contains("libavcodec"));
  mp3Free();
}

}  // namespace
}  // namespace qrv::test
