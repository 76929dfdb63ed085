// The tag library reading tags of every kind as ffmpeg -metadata and mutagen write them, loaded
// from the staged files on first use.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/tags/TagLibrary.h"
#include "support/tags/TaggedMedia.h"

namespace qrv::tags {
namespace {

using test::FfmpegTone;

class TagReaderTest : public testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(TagReaderTest, TagsFfmpegWritesForEveryKind) {
  const QString title = QStringLiteral("夏の歌 — a title well beyond thirty bytes");
  for (const char* ending : {"mp3", "flac", "ogg", "opus", "m4a", "wv", "wma"}) {
    SCOPED_TRACE(ending);
    const QString path = Path(QStringLiteral("tone.") + QLatin1String(ending));
    const QString error =
        FfmpegTone(path, {QStringLiteral("title=") + title, QStringLiteral("artist=Artist Ä"),
                          QStringLiteral("album=Album 海"), QStringLiteral("track=7")});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const std::optional<TagRecord> record = ReadTags(path);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->title.toStdString(), title.toStdString());
    EXPECT_EQ(record->artist.toStdString(), "Artist Ä");
    EXPECT_EQ(record->album.toStdString(), "Album 海");
    EXPECT_EQ(record->track, 7);
    EXPECT_NEAR(record->lengthMs, 1000, 120);  // encoder delay and padding
    EXPECT_TRUE(record->cover.isEmpty());
    EXPECT_FALSE(record->trackGain.has_value());
  }
}

// Everything mutagen writes for each kind: texts, track, ReplayGain, lyrics (synced ones in ID3v2)
// and the cover, read back the same.
TEST_F(TagReaderTest, FullTagsMutagenWritesForEveryKind) {
  if (!test::MutagenInstalled())
    GTEST_SKIP() << "python3-mutagen is not installed for " << test::kSystemPython;
  const QByteArray cover = QByteArray("\x89PNG\r\n\x1a\n", 8) + [] {
    QByteArray bytes;
    for (int i = 0; i < 64; ++i) bytes.append(static_cast<char>(i));
    return bytes;
  }();
  const struct {
    const char* name;
    const char* id3Version;
    bool synced;  // the kind keeps synced lyrics
    int track;
  } kinds[] = {{"v23.mp3", "3", true, 3}, {"v24.mp3", "4", true, 3}, {"t.wav", "4", true, 3},
               {"t.flac", "", false, 3},  {"t.ogg", "", false, 3},   {"t.opus", "", false, 3},
               {"t.m4a", "", false, 3}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const QString path = Path(QString::fromLatin1(kind.name));
    const QString made =
        FfmpegTone(path, {}, {QStringLiteral("-map_metadata"), QStringLiteral("-1")});
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    QStringList arguments;
    if (*kind.id3Version)
      arguments << QStringLiteral("--id3") << QString::fromLatin1(kind.id3Version);
    const QString tagged = test::MutagenTags(path, arguments);
    ASSERT_TRUE(tagged.isEmpty()) << tagged.toStdString();

    const std::optional<TagRecord> record = ReadTags(path);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->title.toStdString(), "夏の歌 — a title well beyond thirty bytes");
    EXPECT_EQ(record->artist.toStdString(), "Artist Ä");
    EXPECT_EQ(record->album.toStdString(), "Album 海");
    EXPECT_EQ(record->track, kind.track);
    EXPECT_EQ(record->trackGain, -6.0);
    EXPECT_EQ(record->trackPeak, 0.9);
    EXPECT_EQ(record->albumGain, 2.5);
    EXPECT_EQ(record->albumPeak, 0.5);
    EXPECT_EQ(record->lyrics.toStdString(), "first line\nsecond line 二行目");
    EXPECT_EQ(record->cover, cover);
    EXPECT_EQ(record->coverMime.toStdString(), "image/png");
    const std::vector<SyncedLine> synced{
        {1000, QStringLiteral("一行目")}, {2500, QStringLiteral("二行目")}, {4000, QString()}};
    EXPECT_EQ(record->synced, kind.synced ? synced : std::vector<SyncedLine>{});
  }
}

// Files the library cannot read are refused without a crash: a missing file, an empty one, one
// whose ending promises a kind it does not hold, one cut short inside its tag, and a folder.
TEST_F(TagReaderTest, UnreadableFilesGiveNoRecordOrAnEmptyOne) {
  const QString whole = Path(QStringLiteral("whole.flac"));
  ASSERT_TRUE(FfmpegTone(whole, {QStringLiteral("title=T")}).isEmpty());
  QFile source(whole);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray bytes = source.readAll();
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {{"empty.mp3", {}},
               {"text.flac", "this is no sound file at all"},
               {"cut.flac", bytes.left(60)},
               {"noise.m4a", QByteArray(4096, '\xff')}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    QFile file(Path(QString::fromLatin1(f.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(f.bytes);
    file.close();
    const std::optional<TagRecord> record = ReadTags(file.fileName());
    if (record) {
      EXPECT_TRUE(record->title.isEmpty());
    }
  }
  EXPECT_FALSE(ReadTags(Path(QStringLiteral("missing.flac"))).has_value());
  EXPECT_FALSE(ReadTags(dir_.path()).has_value());
}

}  // namespace
}  // namespace qrv::tags
