// Which lyrics file belongs to a track: the ".txt" first, then the ".lrc" of the same name.
#include <gtest/gtest.h>

#include <QDir>

#include "player/lyrics/mediakm.h"
#include "support/TempDir.h"

namespace qrv::mediakm {
namespace {

TEST(Mediakm, TheTxtWinsThenTheLrcInEitherCase) {
  const struct {
    const char* track;
    QStringList present;  // lyrics files made beside the track
    const char* expected;
  } cases[] = {
      {"song.mp3", {}, "song.txt"},
      {"song.mp3", {"song.lrc"}, "song.lrc"},
      {"song.mp3", {"song.LRC"}, "song.LRC"},
      {"song.mp3", {"song.txt", "song.lrc"}, "song.txt"},
      {"song.mp3", {"song.lrc", "song.LRC"}, "song.lrc"},
      // the ".txt" rule replaces the last four characters; ".lrc" takes the name before the dot
      {"song.flac", {"song.lrc"}, "song.lrc"},
      {"song.flac", {"song..txt", "song.lrc"}, "song..txt"},
      {"a.b.song.ogg", {"a.b.song.lrc"}, "a.b.song.lrc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    test::TempHome home;
    for (const QString& name : c.present) home.write(name, "[00:01]x\n");
    EXPECT_EQ(home.file(QString::fromLatin1(c.expected)),
              LyricsFileOf(home.file(QString::fromLatin1(c.track))));
  }
}

TEST(Mediakm, AFolderNamedLikeTheLyricsIsNoLyricsFile) {
  test::TempHome home;
  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("song.lrc")));
  EXPECT_EQ(home.file(QStringLiteral("song.txt")),
            LyricsFileOf(home.file(QStringLiteral("song.wav"))));
  EXPECT_EQ((QStringList{home.file("dir.x/name.txt"), home.file("dir.x/name.lrc"),
                         home.file("dir.x/name.LRC")}),
            LyricsFilesOf(home.file("dir.x/name.mid")));
  // a name without an extension, in a folder with a dot
  EXPECT_EQ(home.file("dir.x/name.lrc"), LyricsFilesOf(home.file("dir.x/name"))[1]);
}

}  // namespace
}  // namespace qrv::mediakm
