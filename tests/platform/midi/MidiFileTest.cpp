// Tests of the MIDI file reader and the tempo map: formats, running status, tempo changes,
// time-code division, the RIFF wrapper, and damaged input.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/midi/MidiFile.h"
#include "platform/midi/TempoMap.h"
#include "support/media/MediaFixtures.h"

namespace qrv::midi {
namespace {

namespace test = mci::test;
using test::MidiBuilder;

TEST(MidiFile, MergesTracksInTimeOrderAndFollowsTheTempoMap) {
  MidiFile file;
  ASSERT_TRUE(ParseMidiFile(test::MakeTempoChangeMidi(), &file));
  EXPECT_EQ(file.format, 1);
  EXPECT_EQ(file.division, 480);
  EXPECT_EQ(file.endTick, 1920);
  for (size_t i = 1; i < file.events.size(); ++i)
    EXPECT_LE(file.events[i - 1].tick, file.events[i].tick);

  const TempoMap tempo(file);
  EXPECT_DOUBLE_EQ(tempo.LengthMs(), test::kTempoMidiLengthMs);
  EXPECT_DOUBLE_EQ(tempo.TickToMs(480), 500.0);
  EXPECT_DOUBLE_EQ(tempo.TickToMs(960), 1000.0);
  EXPECT_DOUBLE_EQ(tempo.TickToMs(1200), test::kTempoMidiSecondNoteMs);
  EXPECT_EQ(tempo.MsToTick(1000.0), 960);
  EXPECT_EQ(tempo.MsToTick(1125.0), 1200);
  EXPECT_EQ(tempo.MsToTick(1124.9), 1199);
  EXPECT_EQ(tempo.MsToTick(-5.0), 0);
}

TEST(MidiFile, ReadsFormatZeroWithRunningStatusAndTheRmidWrapper) {
  // One track: tempo 1 s per quarter, two notes sharing a status byte, end at tick 192.
  QByteArray track;
  track += QByteArray("\x00\xFF\x51\x03\x0F\x42\x40", 7);
  track += QByteArray("\x00\x90\x3C\x64", 4);
  track += QByteArray("\x60\x3C\x00", 3);  // running status: note 60 velocity 0
  track += QByteArray("\x00\x40\x64", 3);  // running status again
  track += QByteArray("\x60\x80\x40\x00", 4);
  track += QByteArray("\x00\xFF\x2F\x00", 4);
  QByteArray smf("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
  smf += "MTrk";
  smf += QByteArray("\x00\x00\x00", 3) + static_cast<char>(track.size()) + track;

  MidiFile file;
  ASSERT_TRUE(ParseMidiFile(smf, &file));
  EXPECT_EQ(file.format, 0);
  ASSERT_EQ(file.events.size(), 5u);  // tempo and four notes
  EXPECT_EQ(file.events[2].status, 0x90);
  EXPECT_EQ(file.events[2].data1, 0x3C);
  EXPECT_EQ(file.events[2].tick, 96);
  EXPECT_DOUBLE_EQ(TempoMap(file).LengthMs(), 2000.0);

  QByteArray rmid("RIFF");
  const quint32 riffSize = static_cast<quint32>(4 + 8 + smf.size());
  rmid += QByteArray(reinterpret_cast<const char*>(&riffSize), 4) + "RMIDdata";
  const auto smfSize = static_cast<quint32>(smf.size());
  rmid += QByteArray(reinterpret_cast<const char*>(&smfSize), 4) + smf;
  MidiFile wrapped;
  ASSERT_TRUE(ParseMidiFile(rmid, &wrapped));
  EXPECT_EQ(wrapped.events.size(), 5u);
}

TEST(MidiFile, TimeCodeDivisionIgnoresTempo) {
  MidiBuilder midi(0, 0xE728);  // 25 frames per second, 40 ticks per frame: 1 ms per tick
  const int track = midi.AddTrack();
  midi.Tempo(track, 0, 250000);
  midi.EndAt(track, 3000);
  MidiFile file;
  ASSERT_TRUE(ParseMidiFile(midi.Build(), &file));
  EXPECT_DOUBLE_EQ(TempoMap(file).LengthMs(), 3000.0);
}

TEST(MidiFile, RefusesWhatIsNotAPlayableMidiFile) {
  const QByteArray good = test::MakeTempoChangeMidi();
  QByteArray format2 = good;
  format2[9] = 2;
  QByteArray zeroDivision = good;
  zeroDivision[12] = zeroDivision[13] = 0;
  QByteArray noTracks = good.left(14);
  const QByteArray cases[] = {QByteArray(), QByteArray("MThd"), QByteArray("RIFF1234WAVE"), format2,
                              zeroDivision, noTracks,           QByteArray(100, 'x')};
  for (const QByteArray& data : cases) {
    MidiFile file;
    EXPECT_FALSE(ParseMidiFile(data, &file));
  }
}

// Cut or scrambled files never crash the reader; whatever it accepts has a sane tempo map.
TEST(MidiFile, DamagedFilesEndEarlyWithoutHarm) {
  const QByteArray good = test::MakeTempoChangeMidi();
  for (qsizetype cut = 0; cut < good.size(); ++cut) {
    MidiFile file;
    if (ParseMidiFile(good.left(cut), &file)) {
      EXPECT_GE(TempoMap(file).LengthMs(), 0.0);
    }
  }
  QRandomGenerator random(5);
  for (int round = 0; round < 300; ++round) {
    QByteArray bad = good;
    for (int flips = 0; flips < 4; ++flips)
      bad[14 + random.bounded(static_cast<int>(bad.size()) - 14)] =
          static_cast<char>(random.bounded(256));
    MidiFile file;
    if (ParseMidiFile(bad, &file)) {
      const TempoMap tempo(file);
      EXPECT_GE(tempo.LengthMs(), 0.0);
      EXPECT_LE(file.events.size(), kMaxMidiEvents);
    }
  }
  // A track that claims more bytes than the file has is read up to the end of the file.
  QByteArray longTrack = good;
  longTrack[18] = '\x7F';
  MidiFile file;
  EXPECT_TRUE(ParseMidiFile(longTrack, &file));
}

}  // namespace
}  // namespace qrv::midi
