// Tests of the CUE sheet reader: files found relative to the sheet, marks, texts in UTF-8 and
// CP932, and the sheets it refuses.
#include "platform/mci/CueSheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qrv::mci {
namespace {

class CueSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* name :
         {"one.wav", "two words.wav", "Track03.WAV", "disc.bin", "sub/inner.wav"})
      Touch(QString::fromLatin1(name));
  }
  void Touch(const QString& name) const {
    QDir(dir_.path()).mkpath(QFileInfo(name).path());
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  std::optional<CueSheet> Read(const QByteArray& bytes, const QString& name = "disc.cue") const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    return ReadCueSheet(file.fileName());
  }

  QTemporaryDir dir_;
};

// A sheet as rippers write it for one file per track: CRLF, quoted and unquoted names, texts of
// the disc and of each track, pregaps in the track's own file and at the end of the file before.
TEST_F(CueSheetTest, ReadsSeveralFilesWithPregapsAndTexts) {
  const std::optional<CueSheet> sheet = Read(
      "REM GENRE Pop\r\nPERFORMER \"Disc Artist\"\r\nTITLE \"Disc Title\"\r\n"
      "FILE \"one.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    TITLE \"First\"\r\n"
      "    PERFORMER \"Singer A\"\r\n    INDEX 01 00:00:00\r\n"
      "  TRACK 02 AUDIO\r\n    TITLE Second Song\r\n    INDEX 00 03:10:70\r\n"
      "FILE two words.wav WAVE\r\n    INDEX 01 00:00:00\r\n"
      "FILE \"Track03.WAV\" WAVE\r\n  TRACK 03 AUDIO\r\n    FLAGS DCP\r\n"
      "    INDEX 00 00:00:00\r\n    INDEX 01 00:02:05\r\n");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, "Disc Title");
  EXPECT_EQ(sheet->performer, "Disc Artist");
  ASSERT_EQ(sheet->files.size(), 3);
  EXPECT_EQ(sheet->files[0].path, Path("one.wav"));
  EXPECT_EQ(sheet->files[1].path, Path("two words.wav"));
  EXPECT_EQ(sheet->files[2].path, Path("Track03.WAV"));
  EXPECT_EQ(sheet->files[2].kind, CueFileKind::Wave);
  ASSERT_EQ(sheet->tracks.size(), 3);
  const CueTrack& first = sheet->tracks[0];
  EXPECT_EQ(first.title, "First");
  EXPECT_EQ(first.performer, "Singer A");
  EXPECT_EQ(first.start.file, 0);
  EXPECT_FALSE(first.pregap);
  const CueTrack& second = sheet->tracks[1];
  EXPECT_EQ(second.title, "Second Song");
  EXPECT_EQ(second.performer, "");
  ASSERT_TRUE(second.pregap);
  EXPECT_EQ(second.pregap->file, 0);
  EXPECT_EQ(second.pregap->sector, (3 * 60 + 10) * 75 + 70);
  EXPECT_EQ(second.start.file, 1);
  EXPECT_EQ(second.start.sector, 0);
  const CueTrack& third = sheet->tracks[2];
  EXPECT_EQ(third.number, 3);
  EXPECT_EQ(third.pregap->sector, 0);
  EXPECT_EQ(third.start.file, 2);
  EXPECT_EQ(third.start.sector, 2 * 75 + 5);
}

// The name a FILE line gives is found whatever the letter case or the separators, and a raw
// image missing under its own name is taken from "<sheet>.bin" as disc images were before.
TEST_F(CueSheetTest, FindsFilesAsOtherSystemsWroteTheirNames) {
  const struct {
    const char* line;
    const char* found;
  } cases[] = {
      {"FILE \"ONE.WAV\" WAVE", "one.wav"},
      {"FILE \"track03.wav\" WAVE", "Track03.WAV"},
      {"FILE \"sub\\inner.wav\" WAVE", "sub/inner.wav"},
      {"FILE \"SUB/Inner.wav\" WAVE", "sub/inner.wav"},
      {"FILE \"C:\\Rips\\one.wav\" WAVE", "one.wav"},
      {"FILE \"elsewhere.bin\" BINARY", "disc.bin"},
      {"FILE \"disc.bin\" MOTOROLA", "disc.bin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<CueSheet> sheet =
        Read(QByteArray(c.line) + "\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->files[0].path, Path(QString::fromLatin1(c.found)));
  }
  const std::optional<CueSheet> absolute =
      Read("FILE \"" + Path("one.wav").toUtf8() + "\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
  ASSERT_TRUE(absolute);
  EXPECT_EQ(absolute->files[0].path, Path("one.wav"));
}

TEST_F(CueSheetTest, ReadsTextsInUtf8WithOrWithoutMarkAndInCp932) {
  const QByteArray body = "FILE \"one.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"";
  const QByteArray end = "\"\nINDEX 01 00:00:00\n";
  const QString title = QStringLiteral("夜明けの歌");
  const QByteArray cp932 = "\x96\xe9\x96\xbe\x82\xaf\x82\xcc\x89\xcc";  // the same in CP932
  const QByteArray sheets[] = {body + title.toUtf8() + end,
                               "\xEF\xBB\xBF" + body + title.toUtf8() + end, body + cp932 + end};
  for (const QByteArray& bytes : sheets) {
    const std::optional<CueSheet> sheet = Read(bytes);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tracks[0].title, title);
  }
  // a CP932 file name
  Touch(title + ".wav");
  const std::optional<CueSheet> named =
      Read("FILE \"" + cp932 + ".wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->files[0].path, Path(title + ".wav"));
}

TEST_F(CueSheetTest, RefusesMalformedSheets) {
  const char* track = "TRACK 01 AUDIO\nINDEX 01 00:00:00\n";
  const QByteArray file = "FILE \"one.wav\" WAVE\n";
  const QByteArray cases[] = {
      "",
      "not a cue sheet at all",
      file,                                               // no track
      "FILE \"missing.wav\" WAVE\n" + QByteArray(track),  // no such file
      "FILE \"one.wav\" MP4\n" + QByteArray(track),       // unknown file type
      QByteArray(track) + file,                           // a track before any file
      file + "TRACK 01 AUDIO\nINDEX 00 00:00:00\n",       // no INDEX 01
      file + "TRACK 01 AUDIO\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n",
      file + "TRACK 01 AUDIO\nINDEX 01 00:60:00\n",  // seconds out of range
      file + "TRACK 01 AUDIO\nINDEX 01 00:00:75\n",  // frames out of range
      file + "TRACK 01 AUDIO\nINDEX 01 aa:bb:cc\n",
      file + "TRACK 01 AUDIO\nINDEX 01\n",
      file + "TRACK 01 SPEECH\nINDEX 01 00:00:00\n",         // unknown track type
      file + track + "TRACK 01 AUDIO\nINDEX 01 00:01:00\n",  // numbers do not rise
      file + "TRACK 01 AUDIO\nINDEX 01 00:05:00\nTRACK 02 AUDIO\nINDEX 01 00:04:00\n",
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.toStdString());
    EXPECT_FALSE(Read(bytes));
  }
  EXPECT_FALSE(ReadCueSheet(Path("absent.cue")));
  EXPECT_FALSE(ReadCueSheet(dir_.path()));
}

}  // namespace
}  // namespace qrv::mci
