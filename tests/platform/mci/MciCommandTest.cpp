// Tests of the command layer over a scripted device: reply texts, time formats, the alias table
// and the reply buffer.
#include <gtest/gtest.h>

#include <mutex>

#include "platform/mci/DeviceTable.h"
#include "platform/mci/Mci.h"

namespace qrv::mci {
namespace {

// A device whose state the test sets and whose calls it reads back.
class ScriptedDevice : public MciDevice {
 public:
  // The count of units a second decides the time formats the device accepts and how the command
  // layer turns positions into units; `tracks` must hold at least one entry, since Length reads
  // its front and back, and every call in this file passes one or more.
  explicit ScriptedDevice(int unitsPerSecond, QList<TrackInfo> tracks)
      : units_(unitsPerSecond), tracks_(std::move(tracks)) {}
  int UnitsPerSecond() const override { return units_; }
  // Only a device counting 75 units a second, as a disc counts sectors, takes every time format;
  // any other takes milliseconds alone, so "set wavfile time format tmsf" fails with
  // kBadTimeFormat.
  bool Supports(TimeFormat format) const override {
    return units_ == 75 || format == TimeFormat::Milliseconds;
  }
  // Records the converted bounds so a test can check what a typed position became; empty optionals
  // mean the command gave no from or to.
  int Play(std::optional<qint64> from, std::optional<qint64> to) override {
    playedFrom = from;
    playedTo = to;
    return kOk;
  }
  int Stop() override { return kOk; }
  int Pause() override { return kOk; }
  int Resume() override { return kOk; }
  int Seek(SeekTarget target, qint64 at) override {
    seekTarget = target;
    seekPosition = at;
    return kOk;
  }
  Mode CurrentMode() override { return mode; }
  qint64 Position() override { return position; }
  // The span from the first track's start to the last track's end; for AddDisc that is 525 + 75 -
  // 0 = 600 sectors, which is 8 s, read as "00:08:00".
  qint64 Length() override {
    return tracks_.back().start + tracks_.back().length - tracks_.front().start;
  }
  QList<TrackInfo> Tracks() override { return tracks_; }
  bool MediaPresent() override { return present; }

  // Fields the test sets to script the replies (mode, position, present) or reads back after a
  // call (the played and seek values); seekPosition stays -1 until a seek arrives.
  Mode mode = Mode::Stopped;
  qint64 position = 0;
  bool present = true;
  std::optional<qint64> playedFrom, playedTo;
  SeekTarget seekTarget = SeekTarget::Start;
  qint64 seekPosition = -1;

 private:
  int units_;
  QList<TrackInfo> tracks_;
};

class MciCommandTest : public ::testing::Test {
 protected:
  // The table is one shared instance, so it is emptied before and after each test to keep aliases
  // from leaking between tests.
  void SetUp() override { DeviceTable::Instance().Reset(); }
  void TearDown() override { DeviceTable::Instance().Reset(); }

  // Adds a scripted device under `alias` and returns it (owned by the table).
  ScriptedDevice* Add(const QString& alias, int unitsPerSecond, QList<TrackInfo> tracks) {
    auto device = std::make_unique<ScriptedDevice>(unitsPerSecond, std::move(tracks));
    // The raw pointer is taken before ownership moves into the table; it stays usable until the
    // alias is closed or the table is reset.
    ScriptedDevice* raw = device.get();
    DeviceTable& table = DeviceTable::Instance();
    // The table's own mutex is held across the add, and each device starts in milliseconds.
    std::lock_guard lock(table.Mutex());
    table.Add(alias, {std::move(device), TimeFormat::Milliseconds});
    return raw;
  }
  // A disc: track 1 data of 2 s from sector 0, then audio tracks of 2 s, 3 s and 1 s.
  ScriptedDevice* AddDisc() {
    // Each entry is start sector, length in sectors and whether it is audio: 0-150 data, then
    // 150-300, 300-525 and 525-600 at 75 sectors a second.
    return Add("cdaudio", 75,
               {{0, 150, false}, {150, 150, true}, {300, 225, true}, {525, 75, true}});
  }
  // Fails the test on any code but kOk and hands back the reply text, empty for commands that
  // answer nothing.
  static QString Reply(const QString& command) {
    QString reply;
    EXPECT_EQ(mciSendString(command, &reply), kOk) << command.toStdString();
    return reply;
  }
};

TEST_F(MciCommandTest, ModeRepliesAreTheLowerCaseWords) {
  ScriptedDevice* device = Add("midifile", 1000, {{0, 125700, true}});
  const std::pair<Mode, const char*> modes[] = {{Mode::Playing, "playing"},
                                                {Mode::Stopped, "stopped"},
                                                {Mode::Paused, "paused"},
                                                {Mode::NotReady, "not ready"},
                                                {Mode::DoorOpen, "open"}};
  for (const auto& [mode, text] : modes) {
    device->mode = mode;
    // The upper-case name still finds the alias added as "midifile".
    EXPECT_EQ(Reply("status MIDIFILE mode"), text);
  }
}

TEST_F(MciCommandTest, MillisecondRepliesAreDecimalNumbers) {
  ScriptedDevice* device = Add("wavfile", 1000, {{0, 125700, true}});
  device->position = 61234;
  EXPECT_EQ(Reply("set wavfile time format ms"), "");
  EXPECT_EQ(Reply("status wavfile length"), "125700");
  EXPECT_EQ(Reply("status wavfile position"), "61234");
  EXPECT_EQ(Reply("status wavfile number of tracks"), "1");
  EXPECT_EQ(Reply("status wavfile media present"), "true");
  EXPECT_EQ(mciSendString("set wavfile time format tmsf"), kBadTimeFormat);
  EXPECT_EQ(Reply("seek wavfile to 5000"), "");
  EXPECT_EQ(device->seekPosition, 5000);
  EXPECT_EQ(mciSendString("seek wavfile to 99999999999"), kBadInteger);
}

TEST_F(MciCommandTest, TmsfRepliesCountInsideTheTrack) {
  ScriptedDevice* disc = AddDisc();
  Reply("set cdaudio time format tmsf");
  EXPECT_EQ(Reply("status cdaudio number of tracks"), "4");
  EXPECT_EQ(Reply("status cdaudio length track 3"), "00:03:00");
  EXPECT_EQ(Reply("status cdaudio length"), "00:08:00");
  EXPECT_EQ(Reply("status cdaudio type track 1"), "other");
  EXPECT_EQ(Reply("status cdaudio type track 2"), "audio");
  EXPECT_EQ(Reply("status cdaudio position track 3"), "03:00:00:00");
  // 387 - 300 = 87 sectors into track 3, and 87 = 75 + 12 gives 1 s and 12 frames.
  disc->position = 300 + 75 + 12;  // track 3, 1 s and 12 frames in
  EXPECT_EQ(Reply("status cdaudio position"), "03:00:01:12");
  EXPECT_EQ(Reply("status cdaudio current track"), "3");
  // Sector 600 lies past track 4's start at 525, so it reads as track 4 at 75 sectors, that is
  // 00:01:00.
  disc->position = 600;  // the end of the disc reads as the end of the last track
  EXPECT_EQ(Reply("status cdaudio position"), "04:00:01:00");
  EXPECT_EQ(mciSendString("status cdaudio length track 5"), kOutOfRange);
}

TEST_F(MciCommandTest, TmsfPositionsAreReadInEveryForm) {
  ScriptedDevice* disc = AddDisc();
  Reply("set cdaudio time format tmsf");
  struct Case {
    const char* text;
    qint64 sector;
  };
  // "3:1:15" is track, minutes, seconds, so 75 s of 75 sectors are added to track 3's start;
  // "3:00:02:10" is 300 + 2 * 75 + 10 = 460; 66051 is 0x010203, the track in the low byte.
  const Case cases[] = {{"3", 300},
                        {"3:1:15", 300 + 75 * 75},
                        {"3:00:02:10", 460},
                        {"04:00:00:00", 525},
                        {"66051", 300 + 2 * 60 * 75 + 75}};  // packed: track 3, 2 min, 1 s
  for (const Case& c : cases) {
    Reply(QStringLiteral("play cdaudio from %1").arg(QLatin1String(c.text)));
    EXPECT_EQ(disc->playedFrom, c.sector) << c.text;
  }
  Reply("play cdaudio from 3 to 4");
  EXPECT_EQ(disc->playedFrom, 300);
  EXPECT_EQ(disc->playedTo, 525);
  EXPECT_EQ(mciSendString("play cdaudio from 9"), kOutOfRange);
  // In the three-field form the last field is seconds, and 75 is past 59.
  EXPECT_EQ(mciSendString("play cdaudio from 3:1:75"), kOutOfRange);
  EXPECT_EQ(mciSendString("play cdaudio from 3:x"), kBadInteger);
  // In milliseconds the same disc counts from its start.
  Reply("set cdaudio time format ms");
  // In milliseconds the count runs from the disc's start: 4000 ms times 75 sectors a second gives
  // sector 300, the start of track 3.
  Reply("seek cdaudio to 4000");
  EXPECT_EQ(disc->seekPosition, 300);
  disc->position = 300;
  EXPECT_EQ(Reply("status cdaudio position"), "4000");
}

TEST_F(MciCommandTest, AliasesAreOwnedByTheTableAndMatchInAnyCase) {
  Add("Animation", 1000, {{0, 1000, true}});
  EXPECT_EQ(Reply("status ANIMATION mode"), "stopped");
  // An alias already taken in another letter case is still a duplicate.
  EXPECT_EQ(mciSendString("open \"/nowhere/x.avi\" alias animation"), kDuplicateAlias);
  EXPECT_EQ(mciSendString("close Animation"), kOk);
  EXPECT_EQ(mciSendString("status Animation mode"), kInvalidDeviceName);
  EXPECT_EQ(mciSendString("close Animation"), kInvalidDeviceName);
  Add("a", 1000, {{0, 1000, true}});
  Add("b", 1000, {{0, 1000, true}});
  EXPECT_EQ(mciSendString("close all"), kOk);
  EXPECT_EQ(DeviceTable::Instance().Count(), 0);
}

TEST_F(MciCommandTest, OpeningPicksTheDeviceByExtensionAndReportsMissingFiles) {
  EXPECT_EQ(mciSendString("open \"/nowhere/song.MID\" alias m"), kFileNotFound);
  EXPECT_EQ(mciSendString("open \"/nowhere/take.Wav\" alias w"), kFileNotFound);
  EXPECT_EQ(mciSendString("open \"/nowhere/notes.txt\" alias t"), kExtensionNotFound);
  EXPECT_EQ(mciSendString("open sequencer alias s"), kFilenameRequired);
  EXPECT_EQ(mciSendString("open \"/nowhere/x.mid\" type sequencer parent 5 alias p"),
            kFlagsNotCompatible);
  EXPECT_EQ(mciSendString("open \"/nowhere/x.avi\" type avivideo parent 12345 style 1073741824"),
            kNoWindow);
  EXPECT_EQ(mciSendString("open cdaudio!/nowhere/disc.cue alias cdaudio"), kFileNotFound);
  // None of the failing opens above leaves an entry in the table.
  EXPECT_EQ(DeviceTable::Instance().Count(), 0);
}

TEST_F(MciCommandTest, BufferFormCutsAtTheLengthAndReportsOverflow) {
  Add("midifile", 1000, {{0, 125700, true}});
  QChar buffer[16];
  EXPECT_EQ(mciSendString("status midifile mode", buffer, 15), kOk);
  EXPECT_EQ(QString(buffer), "stopped");
  // The length counts the terminating zero: "125700" needs 7, so 6 overflows and the buffer is
  // left empty.
  EXPECT_EQ(mciSendString("status midifile length", buffer, 6), kParamOverflow);
  EXPECT_EQ(buffer[0], QChar(0));
  EXPECT_EQ(mciSendString("status midifile length", buffer, 7), kOk);
  EXPECT_EQ(QString(buffer), "125700");
  // A null buffer of length zero is accepted for a command that needs no reply.
  EXPECT_EQ(mciSendString("play midifile", nullptr, 0), kOk);
  EXPECT_EQ(mciSendString("status nothing mode", buffer, 15), kInvalidDeviceName);
  EXPECT_EQ(buffer[0], QChar(0)) << "a failing query leaves the reply empty";

  QChar text[8];
  EXPECT_TRUE(mciGetErrorString(kInvalidDeviceName, text, 8));
  // With room for 8 the text is cut to its first 7 characters and a terminator; an unknown code
  // such as 4242 returns false.
  EXPECT_EQ(QString(text), mciGetErrorString(kInvalidDeviceName).left(7));
  EXPECT_FALSE(mciGetErrorString(4242, text, 8));
}

}  // namespace
}  // namespace qrv::mci
