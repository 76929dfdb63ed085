// The present-day sound formats on the real controller and engines (silent dummy audio driver):
// intro play in a list, a file the media library cannot decode, and a drop that starts itself.
#include "support/player/RealEngines.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

QString NotDecodable(const QString& path) {
  return QStringLiteral(
             "次のファイルを再生できませんでした。対応していない形式か、ファイルが壊れています。"
             "\r\n") +
         path;
}

// Intro play ends each entry after ten seconds: the first FLAC is moved near that point.
TEST_F(RealEnginesTest, IntroPlayMovesFromOneFlacToTheNextAfterTenSeconds) {
  settings.record.introMode = 1;
  g.playMode = 1;
  g.entryNumber = 1;
  for (const char* name : {"one.flac", "two.flac"})
    fileList.FileSet(1, Encoded(QString::fromLatin1(name), 14.0, "flac", "flac", 8000), 0);
  control.PlayStart();
  ASSERT_EQ(g.playState, 1);
  EXPECT_EQ(g.trackLength, 14);
  engines.WmpStep(3, 10.2);
  ASSERT_TRUE(TickUntil([&] { return g.entryNumber == 2; }, 4000));
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(AUD)", "BadgeDraw(AUD)"}));
  EXPECT_LE(g.trackPosition, 1) << "the second entry plays from its start";
}

// A sound file the media library cannot read is told once, by name, and nothing runs; a list
// passes over it to the next entry.
TEST_F(RealEnginesTest, ASoundFileThatCannotBeDecodedIsToldAndNothingRuns) {
  QByteArray cut;
  {
    QFile whole(Encoded(QStringLiteral("whole.flac"), 1.0, "flac", "flac"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    cut = whole.read(30);  // the stream marker and part of the first header block
  }
  const QString files[] = {
      home.write("noise.flac", QByteArray(8192, '\x5a')),
      home.write("text.ogg", "this is no sound file\r\n"),
      home.write("cut.flac", cut),
      home.write("empty.opus", {}),
      home.write("noise.ape", QByteArray(4096, '\x01')),
      home.file("missing.m4a"),
  };
  g.playMode = 0;
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    messages.texts.clear();
    fileList.FileSet(0, file, 0);
    ASSERT_EQ(control.CurrentKind(), 5);
    control.PlayStart();
    EXPECT_EQ(g.playState, 0);
    EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
    TickFor(200);
    EXPECT_EQ(messages.texts, QStringList{NotDecodable(file)});
  }

  messages.texts.clear();
  g.playMode = 1;
  g.entryNumber = 1;
  fileList.FileSet(1, files[0], 0);
  fileList.FileSet(1, Encoded(QStringLiteral("good.ogg"), 1.0, "ogg", "libvorbis"), 0);
  control.PlayStart();
  EXPECT_EQ(messages.texts, QStringList{NotDecodable(files[0])});
  EXPECT_EQ(g.entryNumber, 2);
  EXPECT_EQ(g.playState, 1);
}

TEST_F(RealEnginesTest, ASoundFileInAMisleadingNamePlaysByItsContents) {
  g.playMode = 0;
  fileList.FileSet(0, Encoded(QStringLiteral("vorbis.flac"), 1.0, "ogg", "libvorbis"), 0);
  control.PlayStart();
  EXPECT_EQ(g.playState, 1);
  EXPECT_TRUE(messages.texts.isEmpty());
}

// A dropped FLAC with auto play on shows its badge and starts; the idle face shows it as well.
TEST_F(RealEnginesTest, ADroppedFlacShowsItsBadgeAndStartsByAutoPlay) {
  settings.record.autoPlay = 1;
  const QString flac = Encoded(QStringLiteral("drop.FLAC"), 1.0, "flac", "flac");
  control.DropOpen({flac});
  EXPECT_EQ(control.CurrentFile(), flac);
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(Badges().first(), QStringLiteral("BadgeDraw(AUD)"));
  EXPECT_TRUE(messages.texts.isEmpty());
  ASSERT_TRUE(TickUntil([&] { return g.playState == 2; }, 5000));
  EXPECT_EQ(Badges().last(), QStringLiteral("BadgeDraw(AUD)"));
}

}  // namespace
}  // namespace qrv::test
