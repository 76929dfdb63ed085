// The ID3v1 record's reader on small files made here.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/id3/Id3v1.h"
#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
#include "support/TempDir.h"
#include "support/id3/Id3v1Bytes.h"

namespace qrv::id3 {
namespace {

// Every field but title, artist and genre is fixed, so each test varies only what it checks.
QByteArray Tag(const QByteArray& title, const QByteArray& artist = "Artist", quint8 genre = 17) {
  return test::id3v1::Record({.title = title,
                              .artist = artist,
                              .album = "Album",
                              .year = "1999",
                              .comment = "Comment",
                              .genre = genre});
}

TEST(TagRead, TagAtTheEndOfTheFile) {
  test::TempHome home;
  Id3v1Tag tag;
  // The tag follows 1000 filler bytes, and a return of 1 means it was found in the file's last 128
  // bytes.
  ASSERT_EQ(TagRead(home.write("a.mp3", QByteArray(1000, '\x55') + Tag("Song")), tag), 1);
  EXPECT_EQ(tag.marker, "TAG");
  EXPECT_EQ(text::NulTrim(tag.title), "Song");
  // The title keeps the full 30-character field width; only NulTrim removes the padding.
  EXPECT_EQ(tag.title.size(), 30);
  EXPECT_EQ(text::NulTrim(tag.artist), "Artist");
  EXPECT_EQ(text::NulTrim(tag.year), "1999");
  EXPECT_EQ(text::NulTrim(tag.comment), "Comment");
  EXPECT_EQ(tag.genre, 17);
}

TEST(TagRead, SizesAndMissingTags) {
  test::TempHome home;
  Id3v1Tag tag;
  EXPECT_EQ(TagRead(home.write("only.mp3", Tag("Only")), tag), 1);  // exactly 128 bytes
  EXPECT_EQ(text::NulTrim(tag.title), "Only");
  // A 127-byte file, a file without a marker, an empty file, a missing file and a directory each
  // return -1.
  for (const QString& name :
       {home.write("short.mp3", Tag("x").left(127)), home.write("none.mp3", QByteArray(400, 'a')),
        home.write("empty.mp3", ""), home.file("missing.mp3"), home.path()}) {
    EXPECT_EQ(TagRead(name, tag), -1) << name.toStdString();
    EXPECT_EQ(text::NulTrim(tag.title), "Only");  // left untouched
  }
  // Reading a missing file does not create it.
  EXPECT_FALSE(QFile::exists(home.file("missing.mp3")));
}

TEST(TagRead, FullWidthAndCutDoubleByteTitles) {
  const QByteArray full(30, 'T');
  EXPECT_EQ(Id3v1Parse(Tag(full))->title, QString(30, u'T'));
  const QByteArray spaces(30, ' ');
  EXPECT_EQ(Id3v1Parse(Tag(spaces))->title, QString(30, u' '));
  // 29 bytes of "あ" x 14 plus an 'x', then the lead byte of "い" without its second byte
  QByteArray jp = *text::ToCp932(QString(14, u'あ')) + "x" + text::ToCp932(u"い")->left(1);
  // 14 characters of two bytes each, plus 'x', plus one lead byte makes 30.
  ASSERT_EQ(jp.size(), 30);
  // The lone lead byte at the end is dropped, not decoded as a broken character.
  EXPECT_EQ(Id3v1Parse(Tag(jp))->title, QString(14, u'あ') + "x");
  // 128 bytes with no TAG marker give no tag.
  EXPECT_FALSE(Id3v1Parse(QByteArray(128, 'a')));
  // Fewer than 128 bytes give no tag.
  EXPECT_FALSE(Id3v1Parse(Tag("x").left(100)));
}

}  // namespace
}  // namespace qrv::id3
