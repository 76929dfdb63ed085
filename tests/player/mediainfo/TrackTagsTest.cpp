// The tags the player shows for a track: an MP3 file's ID3v1 and ID3v2 texts weighed by the
// chosen order, other kinds through the tag library, MIDI files left to their own reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/text/CodePage.h"
#include "player/mediainfo/TrackTags.h"
#include "support/id3/Id3v1Bytes.h"
#include "support/tags/TaggedMedia.h"

namespace qrv::test {
namespace {

using MP3ID::TagOrder;

class TrackTagsTest : public testing::Test {
 protected:
  // An MP3 tone with an ID3v2 title (none when empty) and an ID3v1 record (none when empty).
  QString Mp3(const QString& name, const QString& v2Title, const QByteArray& v1Title) {
    const QString path = dir_.filePath(name);
    QStringList metadata;
    if (!v2Title.isEmpty()) metadata << QStringLiteral("title=") + v2Title << QStringLiteral("artist=V2 Artist");
    const QString error =
        FfmpegTone(path, metadata, {QStringLiteral("-map_metadata"), QStringLiteral("-1")});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    if (!v1Title.isEmpty()) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::Append));
      file.write(id3v1::Record({.title = v1Title, .artist = "V1 Artist", .album = "V1 Album"}));
    }
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(TrackTagsTest, Mp3TextsByOrder) {
  const QString v2Long = QStringLiteral("A title of the second tag, well beyond thirty bytes");
  const QByteArray japanese = text::ToCp932Lossy(QStringLiteral("夏の歌"));
  const struct {
    const char* name;
    QString v2;
    QByteArray v1;
    QString fuller, v1First;
  } cases[] = {
      {"both, ID3v2 fuller", v2Long, v2Long.toLatin1().left(30), v2Long, v2Long.left(30)},
      {"both, ID3v1 fuller", QStringLiteral("Short"), "A longer ID3v1 title",
       QStringLiteral("A longer ID3v1 title"), QStringLiteral("A longer ID3v1 title")},
      {"ID3v1 only, in CP932", QString(), japanese, QStringLiteral("夏の歌"),
       QStringLiteral("夏の歌")},
      {"ID3v2 only", v2Long, QByteArray(), v2Long, v2Long},
      {"neither", QString(), QByteArray(), QString(), QString()},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Mp3(QStringLiteral("t%1.mp3").arg(n++), c.v2, c.v1);
    EXPECT_EQ(MP3ID::TrackTags(path, TagOrder::Fuller).title.toStdString(), c.fuller.toStdString());
    EXPECT_EQ(MP3ID::TrackTags(path, TagOrder::Id3v1First).title.toStdString(),
              c.v1First.toStdString());
  }
  // the other texts follow the same rule field by field
  const QString both = Mp3(QStringLiteral("both.mp3"), v2Long, "x");
  const tags::TagRecord fuller = MP3ID::TrackTags(both, TagOrder::Fuller);
  EXPECT_EQ(fuller.artist.toStdString(), "V2 Artist");
  EXPECT_EQ(fuller.album.toStdString(), "V1 Album");  // the ID3v2 tag has none
  EXPECT_EQ(MP3ID::TrackTags(both, TagOrder::Id3v1First).artist.toStdString(), "V1 Artist");
  EXPECT_GT(fuller.lengthMs, 900);
}

// The order the player uses is the one last set, and TrackTitle follows it.
TEST_F(TrackTagsTest, TheCurrentOrderIsTheOneSet) {
  const QString path =
      Mp3(QStringLiteral("order.mp3"), QStringLiteral("The full ID3v2 title"), "V1");
  MP3ID::TagOrderSet(TagOrder::Id3v1First);
  EXPECT_EQ(MP3ID::TrackTitle(path).toStdString(), "V1");
  MP3ID::TagOrderSet(TagOrder::Fuller);
  EXPECT_EQ(MP3ID::TrackTitle(path).toStdString(), "The full ID3v2 title");
}

// A file changed since it was read is read again; a MIDI file, a folder and a missing file have
// no tags here.
TEST_F(TrackTagsTest, ChangedFilesAreReadAgainAndOthersHaveNone) {
  const QString flac = dir_.filePath(QStringLiteral("song.flac"));
  ASSERT_TRUE(FfmpegTone(flac, {QStringLiteral("title=First")}).isEmpty());
  EXPECT_EQ(MP3ID::TrackTitle(flac).toStdString(), "First");
  QThread::msleep(20);  // a new modification time even on coarse clocks
  ASSERT_TRUE(FfmpegTone(flac, {QStringLiteral("title=Second, longer")}).isEmpty());
  EXPECT_EQ(MP3ID::TrackTitle(flac).toStdString(), "Second, longer");

  const QString midi = dir_.filePath(QStringLiteral("song.mid"));
  ASSERT_TRUE(QFile::copy(flac, midi));  // whatever it holds, a MIDI name is not read here
  EXPECT_TRUE(MP3ID::TrackTitle(midi).isEmpty());
  EXPECT_TRUE(MP3ID::TrackTitle(dir_.path()).isEmpty());
  EXPECT_TRUE(MP3ID::TrackTitle(dir_.filePath(QStringLiteral("missing.ogg"))).isEmpty());
}

}  // namespace
}  // namespace qrv::test
