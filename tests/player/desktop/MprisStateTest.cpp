// What the media controls report, read from a real player (entry routine, main window,
// controller): the track's identity, title and address, and the skip flags of a play list.
#include <gtest/gtest.h>

#include <QDBusObjectPath>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "player/desktop/MprisState.h"
#include "support/id3/Id3v1Bytes.h"
#include "support/player/RealPlayer.h"
#include "support/tags/TaggedMedia.h"

namespace qrv::test {
namespace {

const QString kSettings = QStringLiteral("[QRVMAIN]\r\nMIDIxx=0\r\nMP3KASI=0\r\n");

// MPEG audio frames need not decode here: the title comes from the ID3v1 record at the end.
QByteArray TaggedMp3(const QByteArray& title, const QByteArray& artist) {
  return QByteArray(4096, '\0') +
         id3v1::Record(
             {.title = title, .artist = artist, .album = "Album", .year = "2024", .genre = 12});
}

TEST(MprisState, TrackIdentityTitleAndAddressOfWhatIsOpen) {
  RealPlayer p(kSettings);
  player::MprisState state(p.context->control, p.context->fileList);
  EXPECT_TRUE(state.Metadata().isEmpty());
  EXPECT_EQ(state.PlaybackStatus(), QStringLiteral("Stopped"));
  EXPECT_FALSE(state.CanSeek());

  const QString tagged =
      p.home.write(QStringLiteral("tagged song.mp3"), TaggedMp3("Song Title  ", "Someone"));
  const QString plain = p.Wave(QStringLiteral("plain # name.wav"));
  const struct {
    QString file;
    QString title;
    QStringList artist;
  } cases[] = {
      {tagged, QStringLiteral("Song Title"), {QStringLiteral("Someone")}},
      {plain, QStringLiteral("plain # name.wav"), {}},  // no tag: the file's name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    p.window().FilesOpen({c.file});
    const QVariantMap meta = state.Metadata();
    EXPECT_EQ(meta.value(QStringLiteral("xesam:title")).toString(), c.title);
    EXPECT_EQ(meta.value(QStringLiteral("xesam:artist")).toStringList(), c.artist);
    EXPECT_EQ(QUrl(meta.value(QStringLiteral("xesam:url")).toString()).toLocalFile(), c.file);
    EXPECT_EQ(meta.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
              player::TrackIdPath(1));
  }
}

// Tags of the ID3v2 kind (mutagen's full set) give every text, the track number and the length;
// the embedded cover becomes a file in the runtime folder, which goes when a track without one
// comes and when the state ends.
TEST(MprisState, TagTextsAndTheCoverAsAFile) {
  if (!MutagenInstalled()) GTEST_SKIP() << "python3-mutagen is not installed";
  RealPlayer p(kSettings);
  const QString tagged = p.home.file(QStringLiteral("full tags #1.mp3"));
  ASSERT_TRUE(
      FfmpegTone(tagged, {}, {QStringLiteral("-map_metadata"), QStringLiteral("-1")}).isEmpty());
  ASSERT_TRUE(MutagenTags(tagged).isEmpty());
  const QString plain = p.Wave(QStringLiteral("plain.wav"));
  QString coverPath;
  {
    player::MprisState state(p.context->control, p.context->fileList);
    p.window().FilesOpen({tagged});
    const QVariantMap meta = state.Metadata();
    EXPECT_EQ(meta.value(QStringLiteral("xesam:title")).toString().toStdString(),
              "夏の歌 — a title well beyond thirty bytes");
    EXPECT_EQ(meta.value(QStringLiteral("xesam:artist")).toStringList(),
              QStringList{QStringLiteral("Artist Ä")});
    EXPECT_EQ(meta.value(QStringLiteral("xesam:album")).toString().toStdString(), "Album 海");
    EXPECT_EQ(meta.value(QStringLiteral("xesam:trackNumber")).toInt(), 3);
    EXPECT_NEAR(meta.value(QStringLiteral("mpris:length")).toLongLong(), 1'000'000, 120'000);
    const QUrl art(meta.value(QStringLiteral("mpris:artUrl")).toString());
    ASSERT_TRUE(art.isLocalFile());
    coverPath = art.toLocalFile();
    EXPECT_TRUE(coverPath.endsWith(u".png"));
    QFile cover(coverPath);
    ASSERT_TRUE(cover.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cover.readAll().startsWith("\x89PNG"));
    EXPECT_EQ(state.Metadata().value(QStringLiteral("mpris:artUrl")),
              meta.value(QStringLiteral("mpris:artUrl")))
        << "the same cover keeps its file";

    p.window().FilesOpen({plain});
    EXPECT_FALSE(state.Metadata().contains(QStringLiteral("mpris:artUrl")));
    EXPECT_FALSE(QFile::exists(coverPath));
    p.window().FilesOpen({tagged});
    coverPath =
        QUrl(state.Metadata().value(QStringLiteral("mpris:artUrl")).toString()).toLocalFile();
    EXPECT_TRUE(QFile::exists(coverPath));
  }
  EXPECT_FALSE(QFile::exists(coverPath)) << "the state's end removes the cover";
}

// A cover left by a player that ended without closing is removed when the next one starts; one
// of a player that still runs is left alone.
TEST(CoverFile, StaleCoversOfEndedPlayersAreRemoved) {
  QTemporaryDir runtime;
  const QString stale = runtime.filePath(QStringLiteral("qrvplay-cover-999999999-1.jpg"));
  const QString live = runtime.filePath(QStringLiteral("qrvplay-cover-1-1.jpg"));  // init runs
  const QString other = runtime.filePath(QStringLiteral("someone-else.jpg"));
  for (const QString& path : {stale, live, other}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  player::CoverFile cover(runtime.path());
  EXPECT_FALSE(QFile::exists(stale));
  EXPECT_TRUE(QFile::exists(live));
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_TRUE(cover.Url({}, QStringLiteral("image/png")).isEmpty());
  const QString url = cover.Url("picture", QStringLiteral("image/jpeg"));
  EXPECT_TRUE(url.endsWith(u".jpg"));
  EXPECT_TRUE(QFile::exists(QUrl(url).toLocalFile()));
  // a folder that cannot take the file gives no URL
  player::CoverFile nowhere(runtime.filePath(QStringLiteral("missing/folder")));
  EXPECT_TRUE(nowhere.Url("picture", QStringLiteral("image/png")).isEmpty());
}

TEST(MprisState, NextAndPreviousOnlyWithAnEntryThereInAPlayList) {
  RealPlayer p(kSettings);
  player::MprisState state(p.context->control, p.context->fileList);
  p.window().FilesOpen({p.Wave(QStringLiteral("a.wav"))});
  EXPECT_FALSE(state.CanGoNext());  // a single file
  EXPECT_FALSE(state.CanGoPrevious());

  p.window().FilesOpen({p.Wave(QStringLiteral("1.wav")), p.Wave(QStringLiteral("2.wav")),
                        p.Wave(QStringLiteral("3.wav"))});
  ASSERT_EQ(p.g().playMode, 1);
  const struct {
    std::int32_t entry;
    bool next;
    bool previous;
  } cases[] = {{1, true, false}, {2, true, true}, {3, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(p.g().entryNumber == 0 ? 1 : p.g().entryNumber, c.entry);
    EXPECT_EQ(state.CanGoNext(), c.next);
    EXPECT_EQ(state.CanGoPrevious(), c.previous);
    EXPECT_EQ(
        state.Metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
        player::TrackIdPath(c.entry));
    p.context->control.TrackSkip(1);  // stopped: only the number moves, as the button does
  }
  // a single file opened after the list is track 1 again, with nothing before or after it
  p.window().FilesOpen({p.Wave(QStringLiteral("b.wav"))});
  EXPECT_EQ(state.Metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
            player::TrackIdPath(1));
  EXPECT_FALSE(state.CanGoNext());
  EXPECT_FALSE(state.CanGoPrevious());
}

TEST(MprisState, PlaybackStatusTexts) {
  const struct {
    std::int16_t playState;
    const char* text;
  } cases[] = {{0, "Stopped"}, {1, "Playing"}, {2, "Stopped"}, {3, "Paused"}, {4, "Playing"}};
  for (const auto& c : cases)
    EXPECT_EQ(player::PlaybackStatusText(c.playState), QString::fromLatin1(c.text)) << c.playState;
  EXPECT_EQ(player::TrackIdPath(0), QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
}

}  // namespace
}  // namespace qrv::test
