// Tests of the waveaudio device: WAVE files of many layouts open with the right length, play,
// pause, resume and seek exactly; damaged files are refused.
#include <gtest/gtest.h>

#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"

namespace qrv::mci {
namespace {

class WaveAudioDeviceTest : public test::DeviceTest {};

TEST_F(WaveAudioDeviceTest, EveryPcmLayoutAndMuLawOpenWithTheirLength) {
  struct Case {
    test::WaveSpec spec;
    const char* length;
  };
  const Case cases[] = {
      {{11025, 1, 8, 1, 0.5}, "500"},   {{44100, 2, 16, 1, 0.75}, "750"},
      {{48000, 2, 24, 1, 0.25}, "250"}, {{96000, 2, 32, 1, 0.2}, "200"},
      {{32000, 2, 32, 3, 0.3}, "300"},  {{22050, 6, 16, 1, 0.4}, "400"},
      {{8000, 1, 8, 7, 0.6}, "600"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QString file = Write(QStringLiteral("w%1.wav").arg(n++), test::MakeWave(c.spec));
    Send("open " + QuoteName(file) + " type waveaudio alias wavfile");
    EXPECT_EQ(Send("status wavfile length"), c.length) << c.spec.rate << "/" << c.spec.bits;
    Send("play wavfile");
    EXPECT_TRUE(WaitFor([] { return Send("status wavfile mode") == "stopped"; }));
    EXPECT_EQ(Send("status wavfile position"), c.length);
    Send("close wavfile");
  }
  EXPECT_GT(test::Peak(StopAndReadOutput()), 0.1f);
}

TEST_F(WaveAudioDeviceTest, PlaysPausesResumesAndSeeksExactly) {
  PlayInRealTime();  // the pause and the resume must come before the end of the 3 s file
  const QString file = Write("take one.WAV", test::MakeWave({44100, 2, 16, 1, 3.0}));
  Send("open " + QuoteName(file) + " alias wavfile");  // the extension picks waveaudio
  Send("set wavfile time format ms");
  Send("seek wavfile to 1234");
  EXPECT_EQ(Send("status wavfile position"), "1234");
  Send("seek wavfile to start");
  Send("play wavfile");
  EXPECT_EQ(Send("status wavfile mode"), "playing");
  ASSERT_TRUE(WaitFor([] { return Send("status wavfile position").toInt() > 300; }));
  Send("pause wavfile");
  EXPECT_EQ(Send("status wavfile mode"), "paused");
  const QString held = Send("status wavfile position");
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(Send("status wavfile position"), held);
  Send("resume wavfile");
  EXPECT_EQ(Send("status wavfile mode"), "playing");
  // stop keeps the position; play goes on from there to the end
  Send("stop wavfile");
  EXPECT_EQ(Send("status wavfile mode"), "stopped");
  const int stoppedAt = Send("status wavfile position").toInt();
  Send("play wavfile");
  EXPECT_GE(Send("status wavfile position").toInt(), stoppedAt);
  EXPECT_TRUE(WaitFor([] { return Send("status wavfile mode") == "stopped"; }));
  EXPECT_EQ(Send("status wavfile position"), "3000");
  // a range plays up to its end point and holds there
  Send("play wavfile from 1000 to 1500");
  EXPECT_TRUE(WaitFor([] { return Send("status wavfile mode") == "stopped"; }));
  EXPECT_EQ(Send("status wavfile position"), "1500");
  EXPECT_EQ(mciSendString("play wavfile from 2000 to 1000"), kOutOfRange);
  EXPECT_EQ(mciSendString("play wavfile to 3001"), kOutOfRange);
}

TEST_F(WaveAudioDeviceTest, DamagedOrForeignFilesAreRefused) {
  QByteArray cut = test::MakeWave({44100, 2, 16, 1, 1.0}).left(30);
  const QString files[] = {Write("empty.wav", {}), Write("cut.wav", cut),
                           Write("noise.wav", QByteArray(4000, '\x7F')),
                           Write("midi.wav", test::MakeTempoChangeMidi())};
  for (const QString& file : files)
    EXPECT_EQ(mciSendString("open " + QuoteName(file) + " type waveaudio alias wavfile"),
              kInvalidFile)
        << file.toStdString();
  EXPECT_EQ(mciSendString("status wavfile length"), kInvalidDeviceName);
}

}  // namespace
}  // namespace qrv::mci
