// Every media kind through the real controller and its real engine, on short files made here:
// start, pause, the end of a track, the end of a list, repeat and section repeat. One row per
// kind says how to make its file and what differs; each scenario runs over every row.
#include <QDir>

#include "RealEnginesFixture.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

struct KindRow {
  const char* name;   // the row's part of the test names
  const char* badge;  // what a start of the kind draws
  // Makes a file of about `seconds` named `stem` plus the kind's ending; returns its path.
  std::function<QString(RealEnginesTest& t, const QString& stem, double seconds)> make;
  bool rewindsInPlace = false;    // repeat of a single file rewinds it instead of a new start
  bool tickRunsAfterEnd = false;  // the end leaves the status timer on
};

const KindRow kRows[] = {
    {"Mp3", "MP3",
     [](RealEnginesTest& t, const QString& s, double d) { return t.Tone(s + ".mp3", d); }},
    {"Midi", "MID",
     [](RealEnginesTest& t, const QString& s, double d) { return t.Midi(s + ".mid", d); }},
    {"Wave", "WAV",
     [](RealEnginesTest& t, const QString& s, double d) { return t.Wave(s + ".wav", d); }, false,
     true},
    {"Avi", "AVI",
     [](RealEnginesTest& t, const QString& s, double d) { return t.Avi(s + ".avi", d); }, true},
    {"WindowsMedia", "WMA",
     [](RealEnginesTest& t, const QString& s, double d) { return t.Tone(s + ".wma", d, "asf"); }},
};

class KindTable : public RealEnginesTest, public ::testing::WithParamInterface<KindRow> {
 public:
  void SetUp() override { ASSERT_TRUE(library.Loaded()); }

  const KindRow& Row() const { return GetParam(); }
  QString Make(const QString& stem, double seconds) {
    const QString file = Row().make(*this, stem, seconds);
    EXPECT_FALSE(file.isEmpty()) << "made " << qPrintable(stem);
    return file;
  }
  void PlaySingle(double seconds) {
    g.playMode = 0;
    fileList.FileSet(0, Make(QStringLiteral("single"), seconds), 0);
    control.PlayStart();
  }
  void PlayList(std::initializer_list<double> lengths) {
    g.playMode = 1;
    g.entryNumber = 1;
    int n = 0;
    for (const double seconds : lengths)
      fileList.FileSet(1, Make(QStringLiteral("entry%1").arg(++n), seconds), 0);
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
  PlaySingle(1.0);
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

TEST_P(KindTable, WithRepeatASingleFilePlaysAgain) {
  settings.record.repeatOn = 1;
  PlaySingle(1.0);
  EXPECT_EQ(g.playState, 4);
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2 || CameBack(); }, 5000));
  EXPECT_EQ(g.playState, 4);
  EXPECT_EQ(Badges(), Started(Row().rewindsInPlace ? 1 : 2));
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

// The second entry is shorter than half a second: a length of 0 for most kinds.
TEST_P(KindTable, AListPlaysEachEntryOnceAndStaysEndedAtEntryOne) {
  PlayList({1.0, 0.4});
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2 && g.playState == 2; }, 6000));
  if (face.TimerEnabled(FaceTimer::Tclock)) TickFor(1500);
  EXPECT_EQ(Badges(), Started(2));
  EXPECT_EQ(g.playState, 2);
  EXPECT_EQ(g.entryNumber, 1);
}

TEST_P(KindTable, ASectionPlaysOverAndOver) {
  PlaySingle(2.2);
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
