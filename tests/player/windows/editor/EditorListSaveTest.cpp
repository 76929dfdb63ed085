// The editor's "ファイルを作成" with ".m3u8": the titles of a list read from another player are
// written back, and a name the player's own format cannot hold is offered as ".m3u8".
#include <gtest/gtest.h>

#include <QUrl>

#include "player/windows/editor/filelist.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

class EditorListSave : public ::testing::Test {
 protected:
  player::filelist& Editor() { return *p.context->listEditor; }
  RealPlayer p{QStringLiteral("[QRVMAIN]\r\nMP3KASI=0\r\n")};
};

TEST_F(EditorListSave, AnM3u8ReadAndSavedAgainKeepsItsTitles) {
  const QString a = p.Wave(QStringLiteral("a.wav"), 1.0);
  const QString b = p.Wave(QStringLiteral("b.wav"), 2.0);
  const QString list =
      p.home.write(QStringLiteral("in.m3u8"), "#EXTM3U\n#EXTINF:1,Alpha\na.wav\nb.wav\n");
  p.context->control.ChosenOpen(list);
  ASSERT_EQ(p.context->fileList.FileCount(), 2);
  Editor().CurrentLoad();
  p.dialogs.answer = p.home.file(QStringLiteral("out.m3u8"));
  Editor().ListFileCreate();
  EXPECT_EQ(QString::fromUtf8(p.home.read(QStringLiteral("out.m3u8"))),
            QStringLiteral("#EXTM3U\n#EXTINF:1,Alpha\n") + a + QStringLiteral("\n#EXTINF:2,b\n") +
                b + u'\n');
  EXPECT_TRUE(p.messages.texts.isEmpty());
}

// "ファイルを開く" reads a list as the play list does: "file:" URLs become paths and each row
// keeps the title the list gave it until it is written again.
TEST_F(EditorListSave, AListOpenedInTheEditorKeepsItsUrlsAsPathsAndItsTitles) {
  const QString a = p.Wave(QStringLiteral("曲 a.wav"), 1.0);
  const QString b = p.Wave(QStringLiteral("b.wav"), 2.0);
  const QByteArray url = QUrl::fromLocalFile(a).toEncoded();
  p.dialogs.answer = p.home.write(QStringLiteral("in.m3u8"),
                                  "#EXTM3U\n#EXTINF:1,Alpha\n" + url + "\nb.wav\nnotes.txt\n");
  p.home.write(QStringLiteral("notes.txt"), "not media");
  Editor().ListFileOpen();
  p.dialogs.answer = p.home.file(QStringLiteral("out.m3u8"));
  Editor().ListFileCreate();
  EXPECT_EQ(QString::fromUtf8(p.home.read(QStringLiteral("out.m3u8"))),
            QStringLiteral("#EXTM3U\n#EXTINF:1,Alpha\n") + a + QStringLiteral("\n#EXTINF:2,b\n") +
                b + u'\n');
}

TEST_F(EditorListSave, ANameCp932CannotHoldIsToldAndSavedAsM3u8OnYes) {
  const QString korean = p.Wave(QStringLiteral("한국.wav"), 1.0);
  Editor().RowsAppend({korean});
  p.dialogs.answer = p.home.file(QStringLiteral("mine"));
  p.messages.Answer(forms::MsgAnswer::Yes);
  Editor().ListFileCreate();
  ASSERT_EQ(p.messages.texts.size(), 1);
  EXPECT_TRUE(p.messages.texts[0].contains(korean));
  EXPECT_FALSE(QFile::exists(p.home.file(QStringLiteral("mine.qrv"))));
  EXPECT_EQ(QString::fromUtf8(p.home.read(QStringLiteral("mine.m3u8"))),
            QStringLiteral("#EXTM3U\n#EXTINF:1,한국\n") + korean + u'\n');
}

}  // namespace
}  // namespace qrv::test
