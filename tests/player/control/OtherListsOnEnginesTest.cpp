// A ".m3u8" list as other players write it, opened with "開く" on the real engines: its first
// WAVE file plays and shows the list's title, the play-list window's titles show them too.
#include <QUrl>

#include "player/windows/docked/sListPages.h"
#include "support/player/RealEngines.h"

namespace qrv::test {
namespace {

TEST_F(RealEnginesTest, AnM3u8OfOtherPlayersOpensAndPlaysWithItsTitles) {
  const QString first = Wave(QStringLiteral("曲 一.wav"), 0.6);
  const QString second = Wave(QStringLiteral("two.wav"), 0.6);
  const QString list =
      home.write(QStringLiteral("mix.m3u8"), "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:1,最初の曲\r\n" +
                                                 QUrl::fromLocalFile(first).toEncoded() +
                                                 "\r\n#EXTINF:-1,Second\r\ntwo.wav\r\n");
  settings.record.autoPlay = 1;
  control.ChosenOpen(list);
  EXPECT_EQ(g.playMode, 1);
  ASSERT_EQ(fileList.FileCount(), 2);
  EXPECT_EQ(fileList.FileGet(1, 2), second);
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(face.InfoLine(1), QStringLiteral("[") + first + QStringLiteral("]"));
  EXPECT_EQ(face.InfoLine(2), QStringLiteral("最初の曲"));
  EXPECT_EQ(Badges(), QStringList{"BadgeDraw(WAV)"});
  ASSERT_TRUE(TickUntil([&] { return g.entryNumber == 2 && g.playState == 1; }));
  EXPECT_EQ(face.InfoLine(2), QStringLiteral("Second"));
  EXPECT_EQ(player::sListPages::TitleLine(1, first, fileList.ListedTitle(1, 1)),
            QStringLiteral("[1] 最初の曲"));
  EXPECT_TRUE(messages.texts.isEmpty());
}

}  // namespace
}  // namespace qrv::test
