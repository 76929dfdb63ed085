// The per-kind operations over a recording transport: what each start tells the face, the
// globals and the notifier, the pause and step rules, the CD track table and track skip.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include "RecordingMci.h"
#include "RecordingSstp.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QRVCL128.h"
#include "player/startup/SettingsRecord.h"
#include "support/ScriptedMessages.h"
#include "support/media/MediaFixtures.h"
#include "support/player/RecordingFace.h"

namespace qrv::player {
namespace {

// Fixture that drives QRVCL128 through a QRVContorl128b over the recording transport, so each test
// scripts replies with mci.Reply and then checks the commands sent, the globals in playback, the
// face lines and calls, and the events in sstp.
class KindOperations : public ::testing::Test {
 protected:
  // Writes the bytes into the temporary directory and returns the full path; a failed open is only
  // reported by EXPECT, so the test goes on with whatever file results.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  // Clears only the recorded commands before op runs, so the list returned holds just what op
  // sent, while replies scripted earlier stay in force.
  QStringList Run(const std::function<void()>& op) {
    mci.sent.clear();
    op();
    return mci.sent;
  }

  QTemporaryDir dir;
  test::RecordingFace face;
  test::RecordingMci mci;
  test::ScriptedMessages messages;
  PlaybackGlobals playback;
  SettingsRecord settings;
  test::RecordingSstp sstp;
  // Members are built in declaration order, so commands and kinds must stay below the objects they
  // are built from.
  QRVContorl128b commands{face, &mci};
  QRVCL128 kinds{commands, EngineLinks{face, playback, settings, sstp.Notify()}};
  // Output texts that the start and position operations fill with the minutes and seconds shown.
  QString minutes, seconds;
};

TEST_F(KindOperations, MidiStartShowsTheSongTitleAndAnnouncesIt) {
  mci::test::MidiBuilder titled(0, 480);
  const int track = titled.AddTrack();
  // Standard MIDI meta event FF 03 with length 4 and the text Song, which the start shows as the
  // title and passes to the notifier.
  titled.Raw(track, 0, QByteArray("\xFF\x03\x04Song", 7));
  titled.Note(track, 0, 60, 0, 480);
  const QString file = Write("a song.mid", titled.Build());
  // 125700 ms: the returned length rounds 125.7 s up to 126, while the texts below come from the
  // 125 whole seconds.
  mci.Reply("status midifile length", "125700");

  const QStringList sent = Run([&] { EXPECT_EQ(kinds.MidiStart(file, minutes, seconds), 126); });
  // Open (stop, close, open), then the restart pair; the length is read in ms only after playing
  // begins.
  EXPECT_EQ(sent, (QStringList{"stop midifile ", "close midifile",
                               "open \"" + file + "\" type sequencer alias midifile",
                               "STOP MIDIFILE ", "play midifile", "set midifile time format ms",
                               "status midifile length"}));
  // 125 s is 2 min 5 s; the texts are cut, not rounded, unlike the 126 returned.
  EXPECT_EQ(minutes, "2");
  EXPECT_EQ(seconds, "5");
  EXPECT_EQ(playback.trackLength, 126);
  // The seek bar scale is 253 divided by the length in seconds.
  EXPECT_DOUBLE_EQ(playback.seekBarScale, 253.0 / 126);
  // The first face line is the bracketed path followed by an ideographic space U+3000, the second
  // the title; the other two are cleared.
  EXPECT_EQ(face.lines, (std::array<QString, 4>{"[" + file + "]\u3000", "Song", "", ""}));
  // Events read id|base name|title; the id ends in a count that the second MIDI start raises to 2.
  EXPECT_EQ(sstp.events, QStringList{"_MID_1|a song.mid|Song"});

  mci::test::MidiBuilder plain(0, 480);
  plain.Note(plain.AddTrack(), 0, 60, 0, 480);
  sstp.events.clear();
  kinds.MidiStart(Write("plain.mid", plain.Build()), minutes, seconds);
  // Without a title event both the title line and the event's title field are empty.
  EXPECT_EQ(face.lines[1], "");
  EXPECT_EQ(sstp.events, QStringList{"_MID_2|plain.mid|"});
}

TEST_F(KindOperations, WaveStartAnnouncesAndPlaysLast) {
  mci.Reply("status wavfile length", "3000");
  const QStringList sent =
      Run([&] { EXPECT_EQ(kinds.WaveStart("/w/chime.wav", minutes, seconds), 3); });
  // Only the last two commands are checked: the start ends with the restart pair, after the length
  // query.
  EXPECT_EQ(sent.mid(sent.size() - 2), (QStringList{"STOP wavfile ", "play wavfile"}));
  EXPECT_EQ(playback.trackLength, 3);
  EXPECT_EQ(sstp.events, QStringList{"_WAV_1|chime.wav|"});
  // A length of 0 leaves the seek bar without a scale.
  mci.Reply("status wavfile length", "");
  // An empty reply reads as 0 seconds.
  kinds.WaveStart("/w/empty.wav", minutes, seconds);
  EXPECT_EQ(playback.seekBarScale, 0.0);
}

TEST_F(KindOperations, PauseTogglesFollowTheDeviceMode) {
  struct Case {
    const char* name;
    const char* modeQuery;
    const char* mode;
    std::function<void()> toggle;
    std::int16_t repeat;
    std::int16_t stateBefore;
    const char* command;  // empty: nothing is sent but the query
    std::int16_t stateAfter;
  };
  // Each row sets the mode reply, repeatOn and the play state, then names the one command the
  // toggle sends and the play state left. Traced from the rows: pausing sets 3, resuming sets 4
  // with repeatOn 1 and 1 otherwise; AVI stops instead of pausing and plays instead of resuming;
  // for CD the play state 3 makes the toggle play even though the drive reports stopped, while
  // state 2 sends nothing.
  const Case cases[] = {
      {"midi playing", "status midifile mode", "playing", [&] { kinds.MidiPauseToggle(); }, 0, 1,
       "pause midifile ", 3},
      {"midi paused", "status midifile mode", "paused", [&] { kinds.MidiPauseToggle(); }, 0, 3,
       "resume midifile ", 1},
      {"midi paused, repeat", "status midifile mode", "paused", [&] { kinds.MidiPauseToggle(); }, 1,
       3, "resume midifile ", 4},
      {"midi stopped", "status midifile mode", "stopped", [&] { kinds.MidiPauseToggle(); }, 0, 2,
       "", 2},
      {"wave playing", "status wavfile mode", "playing", [&] { kinds.WavePauseToggle(); }, 0, 4,
       "pause wavfile ", 3},
      {"wave paused", "status wavfile mode", "paused", [&] { kinds.WavePauseToggle(); }, 1, 3,
       "resume wavfile ", 4},
      {"avi playing", "status Animation mode", "playing", [&] { kinds.AviPauseToggle(); }, 0, 1,
       "stop Animation", 3},
      {"avi stopped", "status Animation mode", "stopped", [&] { kinds.AviPauseToggle(); }, 1, 3,
       "play Animation", 4},
      {"cd paused", "status cdaudio mode", "stopped", [&] { kinds.CdPauseToggle(); }, 0, 3,
       "play cdaudio", 1},
      {"cd stopped", "status cdaudio mode", "stopped", [&] { kinds.CdPauseToggle(); }, 0, 2, "", 2},
      {"cd playing", "status cdaudio mode", "playing", [&] { kinds.CdPauseToggle(); }, 1, 4,
       "pause cdaudio", 3},
  };
  // mci.Reply replaces the earlier script for the same query, so each row's mode answer takes
  // over.
  for (const Case& c : cases) {
    mci.Reply(c.modeQuery, c.mode);
    settings.repeatOn = c.repeat;
    playback.playState = c.stateBefore;
    const QStringList sent = Run(c.toggle);
    // An empty command text means the mode query is the only thing sent.
    const QStringList expected =
        *c.command ? QStringList{c.modeQuery, c.command} : QStringList{c.modeQuery};
    EXPECT_EQ(sent, expected) << c.name;
    EXPECT_EQ(playback.playState, c.stateAfter) << c.name;
  }
}

TEST_F(KindOperations, StepsStayInsideTheTrack) {
  // A 10 s track with the position at 8000 ms, that is 8 s.
  playback.trackLength = 10;
  mci.Reply("status wavfile position", "8000");
  const QStringList query{"set wavfile time format ms", "status wavfile position"};
  // Past the end: only the position is asked, not even "stop wavfile " is sent.
  EXPECT_EQ(Run([&] { kinds.WaveStep(1, 3); }), query);
  // 8 − 9 goes below 0, so again nothing follows the query.
  EXPECT_EQ(Run([&] { kinds.WaveStep(2, 9); }), query);
  // A direction of 3 neither adds (as 1 does) nor subtracts (as 2 does), so only the query is
  // sent.
  EXPECT_EQ(Run([&] { kinds.WaveStep(3, 1); }), query);
  // 8 + 2 lands exactly on the 10 s end, which is still allowed: stop, query again, seek to 10000
  // ms, then the restart pair.
  const QStringList step = query + QStringList{"stop wavfile "} + query +
                           QStringList{"seek wavfile to 10000", "STOP wavfile ", "play wavfile"};
  EXPECT_EQ(Run([&] { kinds.WaveStep(1, 2); }), step);
  // 8 − 8 = 0 is allowed too; index 5 is the seek in the sequence above.
  EXPECT_EQ(Run([&] { kinds.WaveStep(2, 8); }).mid(5, 1), QStringList{"seek wavfile to 0"});

  mci.Reply("status midifile position", "4000");
  // 4 s + 5 s gives 9000 ms.
  EXPECT_EQ(Run([&] { kinds.MidiStep(1, 5); }).last(), "seek midifile to 9000");
  mci.Reply("status Animation position", "4000");
  // 4 s − 3 s gives 1000 ms; the AVI step ends with a plain play instead of the STOP/play pair.
  EXPECT_EQ(Run([&] { kinds.AviStep(2, 3); }),
            (QStringList{"set Animation time format ms", "status Animation position",
                         "stop Animation", "set Animation time format ms",
                         "status Animation position", "seek Animation to 1000", "play Animation"}));
}

TEST_F(KindOperations, PositionsBecomeTheTrackPosition) {
  // 65.4 s rounds to 65; the texts give 1 min 5 s.
  mci.Reply("status Animation position", "65400");
  EXPECT_EQ(kinds.AviPosGet(minutes, seconds), 65);
  EXPECT_EQ(playback.trackPosition, 65);
  EXPECT_EQ(minutes + ":" + seconds, "1:5");
  // In tmsf the reply is track 02, 01 min, 30 s, 40 frames; the position is 1×60 + 30 = 90 s, with
  // track and frames left out.
  mci.Reply("status cdaudio position", "02:01:30:40");
  EXPECT_EQ(kinds.CdPosGet(minutes, seconds), 90);
  EXPECT_EQ(playback.trackPosition, 90);
}

TEST_F(KindOperations, AviStartSizesTheAviWindowToTheVideo) {
  // A 72-byte header with frame width 64 at byte 64 and height 48 at byte 68, little-endian, the
  // offsets AviSizeRead reads.
  QByteArray header(72, '\0');
  qToLittleEndian<quint32>(64, header.data() + 64);
  qToLittleEndian<quint32>(48, header.data() + 68);
  const QString file = Write("clip.avi", header);
  mci.Reply("status Animation length", "5000");
  // With aviFullScreen 1 the video opens as a child of the form's picture box instead of with the
  // plain open.
  settings.aviFullScreen = 1;
  const QStringList sent = Run([&] { EXPECT_EQ(kinds.AviStart(file, minutes, seconds), 5); });
  QRVAVI* form = kinds.AviForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  // The form is 8 pixels wider and 27 taller than the video, which fills the picture box exactly.
  EXPECT_EQ(form->FormWidth(), 64 + 8);
  EXPECT_EQ(form->FormHeight(), 48 + 27);
  EXPECT_EQ(form->Picture1().size(), QSize(64, 48));
  // Open as a child with the picture handle, read the length in ms, seek to start and step one
  // frame before playing.
  EXPECT_EQ(sent,
            (QStringList{"stop Animation", "close Animation",
                         QStringLiteral("open \"%1\" type AVIVideo alias Animation parent %2 "
                                        "style 1073741824 wait")
                             .arg(file)
                             .arg(form->PictureHandle()),
                         "set Animation time format ms", "status Animation length",
                         "seek Animation to start", "step Animation by 1", "play Animation"}));
  EXPECT_EQ(sstp.events, QStringList{"_AVI_1|clip.avi|"});

  // Unloading destroys the form, and AviForm then gives null.
  kinds.AviFormUnload();
  EXPECT_EQ(kinds.AviForm(), nullptr);
  settings.aviFullScreen = 0;
  // With aviFullScreen 0 the open has no type and no parent; a new form is still created but left
  // hidden.
  EXPECT_EQ(Run([&] { kinds.AviStart(file, minutes, seconds); })[2],
            "open \"" + file + "\" alias Animation ");
  EXPECT_FALSE(kinds.AviForm()->isVisible());
}

// Fixture that scripts a whole disc: the track count, each track's mm:ss:ff length and its type.
class CdOperations : public KindOperations {
 protected:
  // Tracks of the given lengths; the first is of `firstType`, the last of `lastType`, the others
  // audio.
  void Disc(const QStringList& lengths, const char* firstType = "other",
            const char* lastType = "audio") {
    mci.Reply("status cdaudio number of tracks", QString::number(lengths.size()));
    for (int i = 0; i < lengths.size(); ++i) {
      const QString track = QString::number(i + 1);
      mci.Reply("status cdaudio length track " + track, lengths[i]);
      // With a single track the first type wins, since index 0 is checked before the last.
      const char* type = i == 0 ? firstType : i + 1 == lengths.size() ? lastType : "audio";
      mci.Reply("status cdaudio type track " + track, type);
    }
  }
};

TEST_F(CdOperations, TrackTableReadsEveryLengthAndTheFirstAudioTrack) {
  // Lengths are mm:ss:ff, so "00:02:00" is 2 s; track 1 is of type other.
  Disc({"00:02:00", "00:02:00", "00:03:00", "00:01:00"});
  settings.cdDrive = "/discs/a b.cue";
  const QStringList sent = Run([&] { kinds.CdReload(); });
  // The reload closes the drive and reopens it with the cdDrive path quoted after "cdaudio!", its
  // blank kept.
  EXPECT_EQ(sent.mid(0, 3), (QStringList{"stop cdaudio", "close cdaudio",
                                         R"(open cdaudio!"/discs/a b.cue" alias cdaudio)"}));
  EXPECT_EQ(playback.cdTrackTable, (std::vector<std::int32_t>{2, 2, 3, 1}));
  // Track 1 is not audio, so the first audio track is 2.
  EXPECT_EQ(playback.firstAudioTrack, 2);
  Disc({"00:02:00"}, "audio");
  kinds.CdTrackTable();
  EXPECT_EQ(playback.firstAudioTrack, 1);

  // A length of 0 ends the table; the first audio track stays as it was.
  Disc({"00:02:00", "00:00:00", "00:03:00"}, "audio");
  playback.firstAudioTrack = 2;
  // Track 2 reads as 0 s, so track 3's length is never asked; the table keeps its size of 3 with
  // the unread entries at 0.
  EXPECT_FALSE(Run([&] { kinds.CdTrackTable(); }).contains("status cdaudio length track 3"));
  EXPECT_EQ(playback.cdTrackTable, (std::vector<std::int32_t>{2, 0, 0}));
  EXPECT_EQ(playback.firstAudioTrack, 2);
  Disc({});
  kinds.CdTrackTable();
  EXPECT_TRUE(playback.cdTrackTable.empty());
  // Neither the empty disc nor the zero length shows a message.
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(CdOperations, StartPlaysTheCurrentTrack) {
  Disc({"00:02:00", "00:02:00", "00:03:00", "00:01:00"});
  playback.cdTrackTable = {2, 2, 3, 1};
  playback.firstAudioTrack = 2;
  playback.currentCdTrack = 3;
  mci.Reply("status cdaudio current track", "3");
  // Stop, read the track count and the last track's type, play track 3 alone (to 4), then read the
  // length of the track the drive reports as current.
  EXPECT_EQ(
      Run([&] { EXPECT_EQ(kinds.CdStart(minutes, seconds), 3); }),
      (QStringList{"stop cdaudio", "status cdaudio number of tracks", "status cdaudio type track 4",
                   "set cdaudio time format tmsf", "status cdaudio number of tracks",
                   "play cdaudio from 3 to 4", "set cdaudio time format tmsf",
                   "status cdaudio current track", "status cdaudio length track 3"}));
  EXPECT_EQ(playback.trackLength, 3);
  // "00:03:00" is 3 s, so the texts are 0 and 3.
  EXPECT_EQ(minutes + ":" + seconds, "0:3");
  EXPECT_DOUBLE_EQ(playback.seekBarScale, 253.0 / 3);
}

// A disc opened by its first command: its table is read before the first start, and the start
// stays within the audio tracks whatever track was chosen.
TEST_F(CdOperations, StartOnAnUnreadDiscPlaysOnlyAudioTracks) {
  // Traced from the rows: with audio at both ends the chosen track 1 plays; a data first track
  // moves 1 up to 2; a data last track moves 4 down to 3; 0 with data at both ends goes to the
  // first audio track, 2.
  struct Case {
    const char* first;
    const char* last;
    std::int16_t chosen;
    const char* play;
  } cases[] = {
      {"audio", "audio", 1, "play cdaudio from 1 to 2"},
      {"other", "audio", 1, "play cdaudio from 2 to 3"},  // data first
      {"audio", "other", 4, "play cdaudio from 3 to 4"},  // data last
      {"other", "other", 0, "play cdaudio from 2 to 3"},
  };
  // The current-track reply only feeds the length read after playing and is the same for every
  // row.
  mci.Reply("status cdaudio current track", "2");
  for (const Case& c : cases) {
    Disc({"00:02:00", "00:02:00", "00:03:00", "00:01:00"}, c.first, c.last);
    // Clearing the table and the first audio track makes the start read the disc again, which the
    // table check after each row confirms.
    playback.cdTrackTable.clear();
    playback.firstAudioTrack = 0;
    playback.currentCdTrack = c.chosen;
    EXPECT_TRUE(Run([&] { kinds.CdStart(minutes, seconds); }).contains(c.play)) << c.play;
    EXPECT_EQ(playback.cdTrackTable, (std::vector<std::int32_t>{2, 2, 3, 1}));
  }
}

TEST_F(CdOperations, TrackSkipMovesBetweenTheFirstAudioAndTheLastTrack) {
  // First audio track 2 and last track 4 bound the skip.
  Disc({"00:02:00", "00:02:00", "00:03:00", "00:01:00"});
  playback.firstAudioTrack = 2;
  playback.currentCdTrack = 4;
  // Next at the last track and previous at the first audio track both refuse, and the face
  // receives no calls.
  EXPECT_FALSE(kinds.CdTrackSkip(1));
  playback.currentCdTrack = 2;
  EXPECT_FALSE(kinds.CdTrackSkip(2));
  EXPECT_TRUE(face.calls.isEmpty());

  // Playing: the next track plays and its length is read from the drive.
  mci.Reply("status cdaudio mode", "playing");
  mci.Reply("status cdaudio current track", "3");
  // With gradientText 1 the skip redraws through RevealDraw; with 0, through TrackNoDraw.
  settings.gradientText = 1;
  const QStringList sent = Run([&] { EXPECT_TRUE(kinds.CdTrackSkip(1)); });
  EXPECT_TRUE(sent.contains("play cdaudio from 3 to 4"));
  EXPECT_EQ(playback.currentCdTrack, 3);
  EXPECT_EQ(playback.trackLength, 3);
  // The call text is compared verbatim, padding included.
  EXPECT_EQ(face.calls, QStringList{"RevealDraw(PTRC1,  3,255)"});
  // The new track's length from the drive, 3 s, becomes the total texts and the seek bar scale
  // 253/3.
  EXPECT_EQ(playback.totalMinutesText + ":" + playback.totalSecondsText, "0:3");
  EXPECT_DOUBLE_EQ(playback.seekBarScale, 253.0 / 3);

  // Stopped: only the selection moves; the length is that of the new track.
  mci.Reply("status cdaudio mode", "stopped");
  settings.gradientText = 0;
  face.calls.clear();
  // A stopped drive gets no play command; the skip still returns true, moves to track 2 and calls
  // TrackNoDraw with 2 and 4.
  EXPECT_FALSE(Run([&] { EXPECT_TRUE(kinds.CdTrackSkip(2)); }).join(",").contains("play"));
  EXPECT_EQ(playback.currentCdTrack, 2);
  EXPECT_EQ(face.calls, QStringList{"TrackNoDraw(  2,  4)"});
  // "2" is track 2's length, 00:02:00.
  EXPECT_EQ(playback.totalSecondsText, "2");

  // A disc that ends with a data track: next stops at the last audio track.
  Disc({"00:02:00", "00:02:00", "00:03:00", "00:01:00"}, "other", "other");
  playback.currentCdTrack = 3;
  // From track 3, next refuses because track 4 is data.
  EXPECT_FALSE(kinds.CdTrackSkip(1));
  // Before the table is known, previous never goes below track 1.
  playback.cdTrackTable.clear();
  playback.firstAudioTrack = 0;
  Disc({"00:02:00", "00:00:00"}, "audio");  // the table ends early: first audio track unknown
  playback.currentCdTrack = 1;
  // With the first audio track still 0 the lower bound is track 1, so previous from 1 refuses and
  // the track stays.
  EXPECT_FALSE(kinds.CdTrackSkip(2));
  EXPECT_EQ(playback.currentCdTrack, 1);
}

// The AVI window opens at the main window's position with a default size of 321×213 and its
// picture box at 313×186, 8 and 27 smaller as in the video sizing above; its place is stored in
// the WindowPlace and read back by the next form.
TEST(QRVAVIWindow, LoadsAtTheMainWindowAndComesBackWhereItWasUnloaded) {
  QWidget main;
  main.move(100, 120);
  WindowPlace place;
  auto form = std::make_unique<QRVAVI>(place, &main);
  EXPECT_EQ(form->windowTitle(), "QRV/AVIPlayer");
  EXPECT_EQ(form->pos(), QPoint(100, 120));
  EXPECT_EQ(QSize(form->FormWidth(), form->FormHeight()), QSize(321, 213));
  EXPECT_EQ(form->Picture1().size(), QSize(313, 186));
  form->show();
  form->resize(200, 100);
  // Once shown, resizing the form makes the picture box follow.
  EXPECT_EQ(form->Picture1().size(), QSize(200, 100));
  form->move(300, 200);
  form.reset();
  // Destroying the form saves its position into place.
  EXPECT_TRUE(place.saved);
  EXPECT_EQ(QPoint(place.left, place.top), QPoint(300, 200));
  form = std::make_unique<QRVAVI>(place, &main);
  EXPECT_EQ(form->pos(), QPoint(300, 200));
  // Closed by hand, it keeps its place too.
  form->show();
  form->move(40, 50);
  form->close();
  EXPECT_EQ(QPoint(place.left, place.top), QPoint(40, 50));
}

}  // namespace
}  // namespace qrv::player
