// Every media kind through the real controller and its real engine, on short media made here:
// start, pause, the end of a track, the end of a list, repeat and section repeat. One row per
// kind says how to make its media current and what differs; each scenario runs over every row.
#include "support/player/RealEngines.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

// Makes the media of `lengths` (seconds) current and ready to start: one length plays alone,
// several in order (a play list of files, the tracks of a disc).
using MediaLoad = std::function<void(RealEnginesTest& t, std::initializer_list<double> lengths)>;

struct KindRow {
  const char* name;   // the row's part of the test names
  const char* badge;  // what a start of the kind draws
  MediaLoad load;
  bool rewindsInPlace = false;    // repeat of a single file rewinds it instead of a new start
  bool tickRunsAfterEnd = false;  // the end leaves the status timer on
};

// Files made by `make` (a file of `seconds` named `stem` plus the kind's ending): one as the
// single file, several as a play list.
using FileMaker = QString (*)(RealEnginesTest& t, const QString& stem, double seconds);
MediaLoad Files(FileMaker make) {
  return [make](RealEnginesTest& t, std::initializer_list<double> lengths) {
    const bool single = lengths.size() == 1;
    t.g.playMode = single ? 0 : 1;
    t.g.entryNumber = 1;
    int n = 0;
    for (const double seconds : lengths) {
      const QString file = make(t, QStringLiteral("file%1").arg(++n), seconds);
      EXPECT_FALSE(file.isEmpty()) << "made file " << n;
      t.fileList.FileSet(single ? 0 : 1, file, 0);
    }
  };
}

const KindRow kRows[] = {
    {"Mp3", "MP3",
     Files([](RealEnginesTest& t, const QString& s, double d) { return t.Tone(s + ".mp3", d); })},
    {"Midi", "MID",
     Files([](RealEnginesTest& t, const QString& s, double d) { return t.Midi(s + ".mid", d); })},
    {"Wave", "WAV",
     Files([](RealEnginesTest& t, const QString& s, double d) { return t.Wave(s + ".wav", d); }),
     false, true},
    {"Avi", "AVI",
     Files([](RealEnginesTest& t, const QString& s, double d) { return t.Avi(s + ".avi", d); }),
     true},
    {"WindowsMedia", "WMA", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Tone(s + ".wma", d, "asf");
     })},
    // the sound formats the media player control plays with a badge of their own
    {"Flac", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".flac", d, "flac", "flac");
     })},
    {"Vorbis", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".ogg", d, "ogg", "libvorbis");
     })},
    {"Opus", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".opus", d, "opus", "libopus", 48000);
     })},
    {"Aac", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".m4a", d, "ipod", "aac");
     })},
    {"Alac", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".m4a", d, "ipod", "alac");
     })},
    {"WavPack", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".wv", d, "wv", "wavpack");
     })},
    {"RawAac", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".aac", d, "adts", "aac");
     })},
    {"MatroskaAudio", "AUD", Files([](RealEnginesTest& t, const QString& s, double d) {
       return t.Encoded(s + ".mka", d, "matroska", "libvorbis");
     })},
};

class KindTable : public RealEnginesTest, public ::testing::WithParamInterface<KindRow> {
 public:
  void SetUp() override { ASSERT_TRUE(library.Loaded()); }

  const KindRow& Row() const { return GetParam(); }
  void Play(std::initializer_list<double> lengths) {
    Row().load(*this, lengths);
    control.PlayStart();
  }
  QStringList Started(int times) const {
    QStringList badges;
    for (int i = 0; i < times; ++i) badges << QStringLiteral("BadgeDraw(%1)").arg(Row().badge);
    return badges;
  }
  bool Playing() const { return g.playState == 1 || g.playState == 4; }
  // The position has come back to the start after reaching at least one second.
  bool CameBack() const {
    const auto top = std::find_if(positions.begin(), positions.end(), [](int p) { return p >= 1; });
    return top != positions.end() && std::find(top, positions.end(), 0) != positions.end();
  }
};

TEST_P(KindTable, StartsPausesResumesAndEndsOnce) {
  Play({1.0});
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(Badges(), Started(1));
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  control.PauseToggle();
  EXPECT_EQ(g.playState, 3);
  TickFor(600);
  EXPECT_EQ(g.playState, 3) << "a paused track neither ends nor moves";
  EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 0);
  control.PauseToggle();
  EXPECT_EQ(g.playState, 1);
  ASSERT_TRUE(TickUntil([&] { return g.playState == 2; }, 5000));
  EXPECT_EQ(Badges(), Started(1));
  EXPECT_EQ(face.TimerEnabled(FaceTimer::Tclock), Row().tickRunsAfterEnd);
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_P(KindTable, WithRepeatTheTrackPlaysAgain) {
  settings.record.repeatOn = 1;
  Play({1.0});
  EXPECT_EQ(g.playState, 4);
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2 || CameBack(); }, 5000));
  EXPECT_EQ(g.playState, 4);
  EXPECT_EQ(Badges(), Started(Row().rewindsInPlace ? 1 : 2));
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

// The second track is shorter than half a second: a length of 0 for most kinds. Two starts,
// then the ended list shows its first entry (its badge once more) with the status timer off.
TEST_P(KindTable, ASequencePlaysEachTrackOnceAndStaysEnded) {
  Play({1.0, 0.4});
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 3 && g.playState == 2; }, 6000));
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_EQ(Badges(), Started(3));
  EXPECT_EQ(g.playState, 2);
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(g.trackLength, 0);
}

TEST_P(KindTable, ASectionPlaysOverAndOver) {
  Play({2.2});
  g.sectionState = 2;
  g.sectionStart = 0.0f;
  g.sectionEnd = 1.0f;
  TickFor(3000);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Badges(), Started(1));
  EXPECT_TRUE(CameBack());
  EXPECT_LE(*std::max_element(positions.begin(), positions.end()), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<KindRow>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace qrv::test
