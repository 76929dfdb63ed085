// Text helpers: file names, list titles from tags and MIDI files, and drawing into a box.
#include <gtest/gtest.h>

#include "platform/forms/PictureBox.h"
#include "player/display/STRVIEW.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/id3/Id3v1Bytes.h"

namespace qrv::STRVIEW {
namespace {

// FileNameGet splits only on '/': a trailing slash gives empty text, a name with no slash comes
// back whole, and a backslash is kept as part of the name.
TEST(FileNameGet, TextAfterTheLastSlash) {
  EXPECT_EQ(FileNameGet("/music/a.mp3"), "a.mp3");
  EXPECT_EQ(FileNameGet("/music/"), "");
  EXPECT_EQ(FileNameGet("CD-DA"), "CD-DA");
  EXPECT_EQ(FileNameGet(""), "");
  EXPECT_EQ(FileNameGet("dir\\x.mp3"), "dir\\x.mp3");
}

// Wraps the given title bytes in an ID3v1 record from the test support. The bytes are passed
// unpadded, so callers that need a 30-byte field pad it themselves.
QByteArray Tag(const QByteArray& title30) {
  return test::id3v1::Record({.title = title30, .genre = 12});
}

// Where TitleGet finds no usable title it returns the path it was given. That covers an all-blank
// tag, no tag, a file that fails the MIDI check, a ".mp3x" suffix and a ".wav" path. An upper-case
// ".MP3" is still read for its tag.
TEST(TitleGet, TitlesFromTagsAndMidiFilesOrTheName) {
  test::TempHome home;
  test::ScriptedMessages messages;
  // The tag follows 300 filler bytes, so the title has to be found at the end of the file rather
  // than at its start.
  const QString tagged =
      home.write("Tagged.MP3", QByteArray(300, 'a') + Tag("Song" + QByteArray(26, '\0')));
  const QString blanks = home.write("blank.mp3", Tag(QByteArray(30, ' ')));
  const QString untagged = home.write("plain.mp3", QByteArray(300, 'a'));
  const QByteArray midi = QByteArray("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk\0\0\0\x0B", 22) +
                          QByteArray("\0\xFF\x03\x03Mid\0\xFF\x2F\0", 11);
  const QString song = home.write("song.mid", midi);
  const QString notMidi = home.write("bad.mid", "RIFF");
  EXPECT_EQ(TitleGet(tagged), "Song");
  EXPECT_EQ(TitleGet(blanks), blanks);  // a title of blanks is none
  EXPECT_EQ(TitleGet(untagged), untagged);
  EXPECT_EQ(TitleGet(song), "Mid");
  EXPECT_EQ(TitleGet(notMidi), notMidi);
  // Exactly one message is expected, from bad.mid; the MP3 cases and the valid MIDI file report
  // nothing.
  EXPECT_EQ(messages.texts, QStringList({"Midiファイルではありません。"}));
  const QString other = home.write("x.mp3x", Tag("Song"));
  EXPECT_EQ(TitleGet(other), other);
  EXPECT_EQ(TitleGet(home.file("a.wav")), home.file("a.wav"));
}

// The title a list file gave stands in only where the file has none of its own.
TEST(TitleGet, AListedTitleStandsInWhereTheFileHasNone) {
  test::TempHome home;
  const QString tagged =
      home.write("t.mp3", QByteArray(300, 'a') + Tag("Own" + QByteArray(27, '\0')));
  const QString untagged = home.write("u.mp3", QByteArray(300, 'a'));
  const QString wave = home.write("w.wav", "RIFF");
  // The second argument is the listed title: the file's own tag wins over it, and an empty listed
  // title falls back to the path.
  EXPECT_EQ(TitleGet(tagged, "Listed"), "Own");
  EXPECT_EQ(TitleGet(untagged, "Listed"), "Listed");
  EXPECT_EQ(TitleGet(wave, QStringLiteral("波の音")), QStringLiteral("波の音"));
  EXPECT_EQ(TitleGet(wave, QString()), wave);
}

class Drawing : public ::testing::Test {
 protected:
  // Each test starts from a 120 x 60 black picture, so any non-black pixel is ink.
  Drawing() {
    box.SizeSet(QSize(120, 60));
    box.BackColorSet(qRgb(0, 0, 0));
    box.Cls();
  }
  // True when some pixel inside `area` differs from the back colour.
  bool Inked(const QRect& area) const {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (box.Image().pixel(x, y) != qRgb(0, 0, 0)) return true;
    return false;
  }
  forms::PictureBox box;
};

TEST_F(Drawing, DrawsInTheColourInsideTheRectangleOnly) {
  QString text = "abc";
  // The colour 0x0000FF comes out as qRgb(255, 0, 0), so red sits in the low byte. The rectangle
  // reads as left, top, right, bottom: ink lies within x 10..59 and y 10..29, and none at x ≥ 60
  // or y ≥ 30.
  StrDraw(box, text, 0x0000FF, {10, 10, 60, 30});
  EXPECT_EQ(box.ForeColor(), qRgb(255, 0, 0));
  EXPECT_TRUE(Inked(QRect(10, 10, 50, 20)));
  EXPECT_FALSE(Inked(QRect(0, 0, 120, 10)));
  EXPECT_FALSE(Inked(QRect(60, 0, 60, 60)));
  EXPECT_FALSE(Inked(QRect(0, 30, 120, 30)));
}

// StrDraw takes the text by reference and strips one trailing "\n" in place. A "\r" before it
// stays in the text, yet the picture matches plain "abc".
TEST_F(Drawing, FinalLineFeedIsRemovedFromTheCallersText) {
  QString plain = "abc";
  StrDraw(box, plain, 0xFFFFFF, {0, 0, 120, 60});
  const QImage expected = box.Image();
  box.Cls();
  QString withLf = "abc\n";
  StrDraw(box, withLf, 0xFFFFFF, {0, 0, 120, 60});
  EXPECT_EQ(withLf, "abc");
  EXPECT_EQ(box.Image(), expected);
  box.Cls();
  QString withCrLf = "abc\r\n";
  StrDraw(box, withCrLf, 0xFFFFFF, {0, 0, 120, 60});
  EXPECT_EQ(withCrLf, "abc\r");
  EXPECT_EQ(box.Image(), expected);
}

TEST_F(Drawing, NegativeLeftShiftsAndClips) {
  QString text = "WWWWWWWW";
  StrDraw(box, text, 0xFFFFFF, {0, 0, 120, 60});
  const QImage whole = box.Image();
  box.Cls();
  // A left of -20 moves the whole drawing 20 pixels left: pixel x here equals pixel x + 20 of the
  // unshifted drawing, and the first 20 columns are cut off.
  StrDraw(box, text, 0xFFFFFF, {-20, 0, 120, 60});
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(box.Image().pixel(x, y), whole.pixel(x + 20, y));
  box.Cls();
  StrDraw(box, text, 0xFFFFFF, {130, 0, 120, 60});  // left beyond right: nothing visible
  EXPECT_FALSE(Inked(box.Image().rect()));
}

}  // namespace
}  // namespace qrv::STRVIEW
