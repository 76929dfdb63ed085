// Seeks from the media controls with any 64-bit value, on a real player playing WAVE files: the
// arithmetic saturates, so an offset past the end skips and one before the start rewinds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <limits>

#include "player/desktop/MprisPlayer.h"
#include "player/desktop/MprisState.h"
#include "support/EventWait.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

TEST(MprisSeek, TargetSaturatesAndNeverFallsBeforeTheStart) {
  const struct {
    qint64 position, offset, target;
  } cases[] = {
      {0, kMax, kMax},
      {5000000, kMax, kMax},
      {kMax, 1, kMax},
      {kMax, kMax, kMax},
      {5000000, kMax - 4999999, kMax},
      {5000000, kMax - 5000000, kMax},
      {5000000, kMin, 0},
      {5000000, -kMax, 0},
      {kMin, kMin, 0},
      {kMin, -1, 0},
      {5000000, -5000001, 0},
      {5000000, -3000000, 2000000},
      {5000000, 1000000, 6000000},
      {0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(player::SeekTarget(c.position, c.offset), c.target)
        << c.position << " + " << c.offset;
}

// A player with a list of two 6-second WAVE files, the first playing, and the media controls'
// player interface on it (no bus needed: its calls are made directly).
class SeekRig {
 public:
  SeekRig()
      : p(QStringLiteral("[QRVMAIN]\r\nMIDIxx=0\r\n")),
        state(p.context->control, p.context->fileList),
        mpris(&host, {p.context->control, state, p.window(), *p.context->volume, {}}) {
    QObject::connect(&mpris, &player::MprisPlayer::Seeked,
                     [this](qlonglong position) { seeks << position; });
    p.window().FilesOpen(
        {p.Wave(QStringLiteral("a.wav"), 6.0), p.Wave(QStringLiteral("b.wav"), 6.0)});
    p.context->control.PlayStart();
  }
  bool FirstPlays() { return p.g().playState == 1 && Entry() == 1; }
  // A second or more into the track, so that a relative seek adds to a position.
  bool InAWhile() {
    return Within(kEventMs, [&] { return state.Position() >= 1000000; });
  }
  std::int32_t Entry() { return std::max(p.g().entryNumber, 1); }
  QDBusObjectPath Track() const { return QDBusObjectPath(player::TrackIdPath(state.Entry())); }
  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  RealPlayer p;
  QObject host;
  player::MprisState state;
  player::MprisPlayer mpris;
  QList<qlonglong> seeks;
};

TEST(MprisSeek, ExtremeOffsetsSkipOrRewindAndExtremePositionsAreIgnored) {
  enum class Then { Next, Seeked, Nothing };
  const struct {
    const char* what;
    bool relative;
    qint64 value;
    Then then;
    qint64 seekedTo;
  } cases[] = {
      {"Seek(INT64_MAX)", true, kMax, Then::Next, 0},
      {"Seek(INT64_MAX - 1)", true, kMax - 1, Then::Next, 0},
      {"Seek(the length)", true, 6000000, Then::Next, 0},
      {"Seek(INT64_MIN)", true, kMin, Then::Seeked, 0},
      {"Seek(-INT64_MAX)", true, -kMax, Then::Seeked, 0},
      {"Seek(2 s)", true, 2000000, Then::Seeked, -1},  // from where it is
      {"SetPosition(INT64_MAX)", false, kMax, Then::Nothing, 0},
      {"SetPosition(INT64_MIN)", false, kMin, Then::Nothing, 0},
      {"SetPosition(-1)", false, -1, Then::Nothing, 0},
      {"SetPosition(3 s)", false, 3000000, Then::Seeked, 3000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SeekRig rig;
    ASSERT_TRUE(rig.FirstPlays());
    if (c.relative) {
      ASSERT_TRUE(rig.InAWhile());
    }
    const qint64 at = rig.state.Position();
    if (c.relative)
      rig.mpris.Seek(c.value);
    else
      rig.mpris.SetPosition(rig.Track(), c.value);
    rig.Settle();
    EXPECT_EQ(rig.p.g().playState, 1);
    EXPECT_EQ(rig.Entry(), c.then == Then::Next ? 2 : 1);
    EXPECT_EQ(rig.seeks, c.then == Then::Seeked
                             ? QList<qlonglong>{c.seekedTo < 0 ? at + c.value : c.seekedTo}
                             : QList<qlonglong>{});
  }
}

// On the last entry a seek past the end has nowhere to go: the track plays on, not restarted.
TEST(MprisSeek, PastTheEndOfTheLastEntryChangesNothing) {
  SeekRig rig;
  rig.p.context->control.TrackSkip(1);
  ASSERT_EQ(rig.Entry(), 2);
  rig.mpris.SetPosition(rig.Track(), 2000000);
  rig.Settle();
  ASSERT_EQ(rig.seeks, QList<qlonglong>{2000000});
  ASSERT_TRUE(Within(kEventMs, [&] { return rig.state.Position() >= 2000000; }));
  for (const qint64 offset : {kMax, kMax - 1, qint64{6000000}}) {
    rig.mpris.Seek(offset);
    rig.Settle();
  }
  EXPECT_EQ(rig.seeks, QList<qlonglong>{2000000});
  EXPECT_EQ(rig.Entry(), 2);
  EXPECT_EQ(rig.p.g().playState, 1);
}

TEST(MprisSeek, AStoppedPlayerIsAtTheStartAtOnce) {
  SeekRig rig;
  ASSERT_TRUE(rig.FirstPlays());
  ASSERT_TRUE(rig.InAWhile());
  rig.p.context->control.PlayStop();
  EXPECT_EQ(rig.state.PlaybackStatus(), QStringLiteral("Stopped"));
  EXPECT_EQ(rig.state.Position(), 0);
}

}  // namespace
}  // namespace qrv::test
