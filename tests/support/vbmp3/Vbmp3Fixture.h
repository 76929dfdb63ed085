// Shared helpers of the decoder library's tests: fixture paths, driver choice, waiting, WAVE.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/vbmp3/vbmp3.h"
#include "support/EventWait.h"
#include "support/TestPaths.h"
#include "support/media/DiskAudio.h"
#include "support/media/MediaFixtures.h"

namespace qrv::test {

inline QByteArray Mp3Fixture(const char* name) {
  return (QStringLiteral(QRV_TEST_DATA "/mp3/") + QLatin1String(name)).toLocal8Bit();
}

// Each test starts with a fresh library on the driver it chooses and ends with it freed.
class Vbmp3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDriver("dummy");
    vbmp3_init();
  }
  void TearDown() override {
    vbmp3_free();
    audio::AudioOutput::Instance().Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  static void UseDriver(const char* driver) { test::UseAudioDriver(driver); }
  // The disk driver writes the exact mix, at full speed, into diskFile().
  void UseDisk() { test::UseDiskAudio(diskFile()); }
  QString diskFile() const { return dir_.filePath("disk.raw"); }
  QString temp(const char* name) const { return dir_.filePath(QLatin1String(name)); }

  std::vector<float> ReadDisk() const {
    EXPECT_TRUE(QFile::exists(diskFile()));
    return mci::test::ReadFloats(diskFile());
  }

  // Polls vbmp3_getState (bounded) until it reports `state`; returns the last position.
  static int WaitState(int state, int timeoutMs = kEventMs) {
    int32_t position = 0;
    const auto reached = [&] { return vbmp3_getState(&position) == state; };
    if (!PolledWithin(timeoutMs, reached, std::chrono::milliseconds(2)))
      ADD_FAILURE() << "state " << state << " not reached";
    return position;
  }

  // Opens a fixture and checks that it opened.
  static Vbmp3InfoRecord OpenFixture(const char* name) {
    Vbmp3InfoRecord info{};
    EXPECT_EQ(vbmp3_open(Mp3Fixture(name).constData(), &info), 1) << name;
    return info;
  }

  QTemporaryDir dir_;
};

// Indexes of the first and one past the last non-zero sample.
inline std::pair<size_t, size_t> SoundSpan(const std::vector<float>& s) {
  size_t first = 0;
  while (first < s.size() && s[first] == 0.0f) ++first;
  size_t end = s.size();
  while (end > first && s[end - 1] == 0.0f) --end;
  return {first, end};
}

// The fields of a 16-bit PCM WAVE file's canonical header, and its sample data.
struct WaveFile {
  bool valid = false;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  uint32_t dataBytes = 0;
  QByteArray data;
};

inline WaveFile ReadWave(const QString& path) {
  WaveFile w;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return w;
  const QByteArray b = f.readAll();
  if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || b.mid(36, 4) != "data")
    return w;
  auto u32 = [&](int at) {
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
  };
  auto u16 = [&](int at) {
    uint16_t v;
    std::memcpy(&v, b.constData() + at, 2);
    return int(v);
  };
  w.channels = u16(22);
  w.rate = static_cast<int>(u32(24));
  w.bits = u16(34);
  w.dataBytes = u32(40);
  w.data = b.mid(44);
  w.valid = u16(20) == 1 && u32(4) == 36 + w.dataBytes && w.dataBytes == uint32_t(w.data.size()) &&
            u32(28) == uint32_t(w.rate * w.channels * 2) && u16(32) == w.channels * 2;
  return w;
}

}  // namespace qrv::test
