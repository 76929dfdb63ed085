// Tests of the command-string parser: every command form the player sends, case, errors, and
// file names built to break out of their quotes.
#include <gtest/gtest.h>

#include "platform/mci/MciErrors.h"
#include "platform/mci/MciParser.h"
#include "platform/mci/MciQuote.h"

namespace qrv::mci {
namespace {

// Records a failure tagged with the command text when the code is not kOk, but still returns the
// command so the caller's field checks go on running.
MciCommand Parsed(const QString& text) {
  MciCommand command;
  EXPECT_EQ(ParseCommand(text, &command), kOk) << text.toStdString();
  return command;
}

// Only the returned code matters here; the parsed command is thrown away.
int ParseError(const QString& text) {
  MciCommand command;
  return ParseCommand(text, &command);
}

// Every string the player's command wrappers send parses, trailing blanks and capitals included.
TEST(MciParser, AcceptsEveryCommandThePlayerSends) {
  // The list covers trailing blanks, upper-case verbs and devices, the "cdaudio!D:" drive form,
  // numeric parent and style values, "start" and "end" seek targets, and colon-separated
  // positions.
  const char* commands[] = {
      "stop midifile ",
      "close midifile",
      "open \"/m/a b.mid\" type sequencer alias midifile",
      "STOP MIDIFILE ",
      "play midifile",
      "pause midifile ",
      "resume midifile ",
      "seek midifile to 1500",
      "status midifile mode",
      "set midifile time format ms",
      "status midifile length",
      "status midifile position",
      "STOP wavfile ",
      "open \"/m/a.wav\" type waveaudio alias wavfile",
      "seek wavfile to 0",
      "open \"/m/a b.avi\" alias Animation ",
      "open \"/m/a b.avi\" type AVIVideo alias Animation parent 65536 style 1073741824 wait",
      "play Animation",
      "stop Animation",
      "close Animation",
      "seek Animation to 2000",
      "seek Animation to start",
      "seek Animation to end",
      "step Animation by 1",
      "step Animation by 3 reverse",
      "status Animation mode",
      "set Animation time format ms",
      "open cdaudio!D: alias cdaudio",
      "stop cdaudio",
      "close cdaudio",
      "pause cdaudio",
      "play cdaudio",
      "set cdaudio door open",
      "set cdaudio door closed",
      "status cdaudio number of tracks",
      "status cdaudio mode",
      "status cdaudio media present",
      "status cdaudio current track",
      "set cdaudio time format tmsf",
      "play cdaudio from 7",
      "play cdaudio from 7 to 8",
      "status cdaudio length track 3",
      "status cdaudio position",
      "play cdaudio from 3:1:15 to 4",
      "status cdaudio position track 1",
      "seek cdaudio to 1",
      "status cdaudio type track 1",
      "close all"};
  // Only acceptance is checked here, through Parsed; the fields of each command are not looked at.
  for (const char* command : commands) Parsed(QString::fromUtf8(command));
}

TEST(MciParser, ReadsTheParametersOfEachForm) {
  // Keywords are matched in any case, yet the quoted element and the alias keep their case and
  // only the device type comes back lower-cased.
  MciCommand open = Parsed("OPEN \"/music/My Song.MID\" TYPE Sequencer ALIAS MidiFile");
  EXPECT_EQ(open.verb, Verb::Open);
  EXPECT_EQ(open.open.element, "/music/My Song.MID");
  EXPECT_EQ(open.open.deviceType, "sequencer");
  EXPECT_EQ(open.device, "MidiFile");

  MciCommand child = Parsed(
      "open \"a.avi\" type AVIVideo alias Animation parent 65537 style "
      "1073741824 wait");
  // 1073741824 is 2^30, so the style still fits in a signed 32-bit int.
  EXPECT_EQ(child.open.parent, 65537);
  EXPECT_EQ(child.open.style, 1073741824);

  // In the "!" form, the word before "!" becomes the device type and the text after it becomes the
  // element.
  MciCommand cd = Parsed("open cdaudio!/dev/sr0 alias cdaudio");
  EXPECT_EQ(cd.open.deviceType, "cdaudio");
  EXPECT_EQ(cd.open.element, "/dev/sr0");
  // A quoted element after "!" loses its quotes and keeps its blanks.
  MciCommand quotedDrive = Parsed("open cdaudio!\"/home/me/My Disc.cue\" alias cdaudio");
  EXPECT_EQ(quotedDrive.open.element, "/home/me/My Disc.cue");
  // With no alias, the device name is the word exactly as written, while the type is lower-cased
  // and the element stays empty.
  MciCommand deviceOnly = Parsed("open CDAudio");
  EXPECT_EQ(deviceOnly.open.deviceType, "cdaudio");
  EXPECT_TRUE(deviceOnly.open.element.isEmpty());
  EXPECT_EQ(deviceOnly.device, "CDAudio");
  MciCommand noAlias = Parsed("open \"x.wav\"");
  EXPECT_TRUE(noAlias.open.deviceType.isEmpty());  // the extension decides later
  // The device name is the file name without its quotes.
  EXPECT_EQ(noAlias.device, "x.wav");

  // From and to stay text, so a TMSF position such as "3:01:15:00" is kept unchanged.
  MciCommand play = Parsed("play cdaudio from 3:01:15:00 to 4");
  EXPECT_EQ(play.from, "3:01:15:00");
  EXPECT_EQ(play.to, "4");
  MciCommand seek = Parsed("Seek Animation To End");
  EXPECT_EQ(seek.seekTarget, SeekTarget::End);
  MciCommand step = Parsed("step Animation by 3 reverse");
  EXPECT_EQ(step.stepFrames, 3);
  EXPECT_TRUE(step.reverse);
  MciCommand door = Parsed("set cdaudio door closed");
  // "closed" clears doorOpen; "open" would set it.
  EXPECT_EQ(door.doorOpen, false);
  MciCommand format = Parsed("set cdaudio time format TMSF");
  EXPECT_EQ(format.timeFormat, TimeFormat::Tmsf);
  MciCommand length = Parsed("status cdaudio length track 12");
  EXPECT_EQ(length.item, StatusItem::Length);
  EXPECT_EQ(length.track, 12);
  // Multi-word status items match whatever their case.
  EXPECT_EQ(Parsed("status cdaudio Number Of Tracks").item, StatusItem::NumberOfTracks);
  // A trailing "\r\n" is treated like blanks.
  EXPECT_EQ(Parsed("status x media present\r\n").item, StatusItem::MediaPresent);
}

TEST(MciParser, RefusesMalformedCommandsWithTheirCodes) {
  struct Case {
    const char* command;
    int error;
  };
  // Each code is the one the parser picks first: "wait" is accepted only on open, a minus sign
  // gives kBadInteger, track 0 is out of range, "all" cannot be an alias, a quote needs a blank
  // after it and cannot start inside a word, and neither a device name nor a position may be
  // quoted.
  const Case cases[] = {
      {"", kMissingCommandString},
      {"   ", kMissingCommandString},
      {"dance midifile", kUnrecognizedCommand},
      {"play", kMissingDeviceName},
      {"play x from", kMissingParameter},
      {"play x from 1 from 2", kDuplicateFlags},
      {"play x backwards", kUnrecognizedKeyword},
      {"play x wait", kUnrecognizedKeyword},
      {"seek x", kMissingParameter},
      {"seek x start", kUnrecognizedKeyword},
      {"step x by -1", kBadInteger},
      {"step x by", kMissingParameter},
      {"set x", kMissingParameter},
      {"set x time format smpte", kBadTimeFormat},
      {"set x door ajar", kBadConstant},
      {"status x", kMissingParameter},
      {"status x volume", kUnrecognizedKeyword},
      {"status x type", kMissingParameter},
      {"status x length track 0", kOutOfRange},
      {"status x length track three", kBadInteger},
      {"open \"a.mid\" type sequencer type waveaudio", kDuplicateFlags},
      {"open \"a.mid\" alias a alias b", kDuplicateFlags},
      {"open \"a.mid\" alias", kMissingStringArgument},
      {"open \"a.mid\" type jukebox", kDeviceNotInstalled},
      {"open \"a.avi\" parent x1", kBadInteger},
      {"open \"a.mid\" alias all", kInvalidDeviceName},
      {"open cdaudio!D: type waveaudio", kFlagsNotCompatible},
      {"open \"a.mid\" type sequencer parent 5", kFlagsNotCompatible},
      {"open jukebox!D:", kDeviceNotInstalled},
      {"open \"a.mid\" volume 5", kUnrecognizedKeyword},
      {"open \"unclosed.mid type sequencer", kNoClosingQuote},
      {"open \"\" type sequencer alias midifile", kFilenameRequired},
      {"open \"a.mid\"x type sequencer", kNoClosingQuote},
      {"open a\"b.mid\" type sequencer", kNoClosingQuote},
      {"status \"midifile\" mode", kInvalidDeviceName},
      {"play x from \"1\"", kUnrecognizedKeyword},
  };
  // Streaming the command text names the case that failed.
  for (const Case& c : cases)
    EXPECT_EQ(ParseError(QString::fromUtf8(c.command)), c.error) << c.command;
}

TEST(MciParser, TextAfterANulCharacterIsNotRead) {
  // The NUL is appended as a real character inside the QString, so the parser must stop there
  // rather than at the string's length.
  const QString command = QStringLiteral("status midifile mode") + QChar(0) + "garbage";
  EXPECT_EQ(Parsed(command).item, StatusItem::Mode);
}

// Names as hostile as a file system allows: quotes, blanks, keywords, "!" and doubled quotes.
const char* const kHostileNames[] = {
    "/m/a\" alias evil type waveaudio \"b.mid",
    "/m/x\" type waveaudio",
    "/m/\"",
    "/m/\"\"",
    "/m/end\"",
    "/m/a\"\" alias x.mid",
    "/m/cdaudio!D:.mid",
    "/m/  two  blanks  .mid",
    "\"",
    "/m/wait\" wait \"",
};

// Names written with QuoteName read back unchanged, and the rest of the command stays as built.
TEST(MciParser, QuotedNamesReadBackUnchanged) {
  // Each name is tried twice, as a file element and as a CD drive, so both quoted forms read it
  // back.
  for (const char* raw : kHostileNames) {
    const QString name = QString::fromUtf8(raw);
    // Whatever QuoteName makes of the name, the type and alias after it must still be read as
    // separate words.
    const MciCommand command = Parsed("open " + QuoteName(name) + " type sequencer alias midifile");
    EXPECT_EQ(command.open.element, name) << raw;
    EXPECT_EQ(command.open.deviceType, "sequencer") << raw;
    EXPECT_EQ(command.device, "midifile") << raw;
    // After "cdaudio!" the quoted element must come back whole, and the alias must stay the one
    // written.
    const MciCommand cd = Parsed("open cdaudio!" + QuoteName(name) + " alias cdaudio");
    EXPECT_EQ(cd.open.element, name) << raw;
    EXPECT_EQ(cd.device, "cdaudio") << raw;
  }
}

// A name pasted between quotes without doubling its quotes never yields a command with other
// words than the builder wrote: it fails, or it names a (non-existent) file with the whole text.
TEST(MciParser, UnescapedHostileNamesCannotAddWords) {
  for (const char* raw : kHostileNames) {
    const QString name = QString::fromUtf8(raw);
    // Two tails are used: a plain sequencer open, and a video open that also carries parent, style
    // and wait.
    for (const QString& tail : {QStringLiteral(" type sequencer alias midifile"),
                                QStringLiteral(" type AVIVideo alias Animation parent 65536 "
                                               "style 1073741824 wait")}) {
      MciCommand command;
      // The raw name goes between plain quotes, with none of its own quotes changed.
      const QString text = "open \"" + name + "\"" + tail;
      if (ParseCommand(text, &command) != kOk) continue;  // refused: fine
      // An accepted command may only hold a device and a type from the tail; "avivideo" appears
      // because types are lower-cased.
      EXPECT_FALSE(command.open.element.isEmpty()) << raw;
      EXPECT_TRUE(command.device == "midifile" || command.device == "Animation") << raw;
      EXPECT_TRUE(command.open.deviceType == "sequencer" || command.open.deviceType == "avivideo")
          << raw;
      // A name without quotes must read back exactly, while a name with a quote cannot survive
      // unchanged; either way no new words are added.
      EXPECT_TRUE(name.contains('"') ? command.open.element != name : command.open.element == name)
          << raw;
    }
  }
  // The classic break-out attempts are refused outright.
  MciCommand command;
  // The quote closes after "/m/a", so "alias evil" repeats alias and the quoted "b.mid" sits where
  // a keyword must be.
  EXPECT_NE(
      ParseCommand("open \"/m/a\" alias evil \"b.mid\" type sequencer alias midifile", &command),
      kOk);
  EXPECT_NE(ParseCommand("open \"/m/x\" type waveaudio\" type sequencer alias midifile", &command),
            kOk);
  // A drive setting with blanks cannot add words to the CD open either.
  EXPECT_NE(ParseCommand("open cdaudio!D: alias other alias cdaudio", &command), kOk);
  // A drive element comes with its own type, so another type clashes with it.
  EXPECT_NE(ParseCommand("open cdaudio!D: type waveaudio alias cdaudio", &command), kOk);
  // Parent is refused for the CD open, as it was for a sequencer.
  EXPECT_NE(ParseCommand("open cdaudio!D: parent 5 alias cdaudio", &command), kOk);
}

TEST(MciErrors, EveryCodeHasAJapaneseText) {
  // Each listed code, kOk included, must be known and have a text ending in the Japanese full stop
  // "。".
  for (int code : {kOk, kUnrecognizedCommand, kInvalidDeviceName, kParamOverflow, kOutOfRange,
                   kNoClosingQuote, kInvalidFile, kNoSoundFont, kDataTrack}) {
    EXPECT_TRUE(IsKnownError(code)) << code;
    EXPECT_TRUE(ErrorText(code).endsWith(QString::fromUtf8("。"))) << code;
  }
  // An unknown code is reported as unknown yet still gets a text that is not empty.
  EXPECT_FALSE(IsKnownError(99999));
  EXPECT_FALSE(ErrorText(99999).isEmpty());
}

}  // namespace
}  // namespace qrv::mci
