// Tests of the ID3v2 reader: every text encoding in every version, and the tag structures
// (unsynchronisation, extended headers, frame flags, sizes written wrongly, cut tags) that
// decide whether a text is found at all.
#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/id3/Id3v2.h"
#include "platform/id3/Id3v2Text.h"
#include "platform/text/CodePage.h"
#include "support/id3/Id3v2Bytes.h"

namespace qrv::test {
namespace {

using namespace id3v2;

const QString kLatin1Title = QStringLiteral("V2 Title é");
const QString kUnicodeTitle = QStringLiteral("V2 Title é 夏の歌 😀");

std::optional<QString> TitleOf(const QByteArray& tag) {
  const auto texts = id3::Id3v2Parse(tag);
  return texts ? texts->title : std::nullopt;
}

std::string Shown(const std::optional<QString>& text) {
  return text ? text->toStdString() : "(no text)";
}

// Each encoding a version allows, and the others too (writers do not keep to the rules),
// with and without terminating NULs, reads back as the text written.
TEST(Id3v2Text, EveryEncodingReadsBackInEveryVersion) {
  struct Form {
    const char* name;
    Encoding encoding;
    TextLayout layout;
    QString text;
  };
  const Form forms[] = {
      {"ISO-8859-1", kLatin1, {}, kLatin1Title},
      {"UTF-16, little-endian mark", kUtf16, {}, kUnicodeTitle},
      {"UTF-16, big-endian mark", kUtf16, {.bomBigEndian = true}, kUnicodeTitle},
      {"UTF-16BE", kUtf16Be, {}, kUnicodeTitle},
      {"UTF-8", kUtf8, {}, kUnicodeTitle},
  };
  for (int major : {2, 3, 4}) {
    for (const Form& form : forms) {
      for (bool terminated : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "2." << major << " " << form.name << (terminated ? ", terminated" : ""));
        TextLayout layout = form.layout;
        layout.terminated = terminated;
        const QByteArray tag =
            Tag(major, Frame(major, TitleId(major), TextBody(form.encoding, {form.text}, layout)));
        EXPECT_EQ(Shown(TitleOf(tag)), form.text.toStdString());
      }
    }
  }
}

struct TextCase {
  const char* name;
  QByteArray body;
  int major;
  std::optional<QString> text;
};

TEST(Id3v2Text, ValuesByteOrdersAndLegacyTexts) {
  const QByteArray spring = *text::ToCp932(u"春の歌");
  const TextCase cases[] = {
      // several values: 2.4 keeps them all, as mutagen and eyeD3 write them
      {"2.4 values", TextBody(kUtf8, {"Artist A", "Artist B"}), 4, "Artist A / Artist B"},
      {"2.4 terminated values", TextBody(kUtf16, {"A", "B"}, {.terminated = true}), 4, "A / B"},
      // a second value without its own byte-order mark keeps the first one's order
      {"2.4 one mark",
       TextBody(kUtf16, {"夏"}, {.bomBigEndian = true}) + QByteArray(2, '\0') + Utf16("歌", true),
       4, "夏 / 歌"},
      // 2.3 has one value: what follows its NUL is left
      {"2.3 NUL then junk", QByteArray("\0Title\0junk", 11), 3, "Title"},
      {"2.3 starts with NUL", QByteArray("\0\0Title", 7), 3, ""},
      // a missing byte-order mark: little-endian, unless the text reads as big-endian ASCII
      {"no mark, little-endian", TextBody(kUtf16, {"Title 夏"}, {.noBom = true}), 3, "Title 夏"},
      {"no mark, big-endian", "\x01" + Utf16("Title", true), 3, "Title"},
      {"a mark alone", QByteArray("\x01\xFF\xFE", 3), 3, ""},
      {"odd UTF-16 byte dropped", TextBody(kUtf16, {"AB"}) + 'x', 4, "AB"},
      {"UTF-8 mark dropped", "\x03\xEF\xBB\xBFTitle", 4, "Title"},
      // code page 932 under the Latin-1 label (bytes 0x80-0x9F), as older Japanese taggers wrote
      {"code page 932 as Latin-1", '\0' + spring, 3, "春の歌"},
      // real Latin-1 whose bytes also pair up as code page 932 stays Latin-1
      {"Latin-1 that pairs as CP932", TextBody(kLatin1, {"Pokémon"}), 3, "Pokémon"},
      {"C1 bytes that are no CP932", QByteArray("\0\x81\x20", 3), 3, QString::fromLatin1("\x81 ")},
      {"unknown encoding", "\x04Title", 4, std::nullopt},
      {"empty body", "", 4, std::nullopt},
      {"encoding byte only", QByteArray(1, '\0'), 4, ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(id3::Id3v2DecodeText(c.body, c.major)), Shown(c.text));
  }
}

QByteArray TitleFrame(int major, const QString& text, quint8 format = 0) {
  return Frame(major, TitleId(major), TextBody(kUtf16, {text}), format);
}
QByteArray ArtistFrame(int major, const QString& text) {
  return Frame(major, ArtistId(major), TextBody(kLatin1, {text}));
}

struct TagCase {
  const char* name;
  QByteArray tag;
  std::optional<QString> title;
  std::optional<QString> artist;
};

std::vector<TagCase> StructureCases() {
  const QString longTitle = QString(127, QChar(u'長'));  // a size of 0x101: 0x81 read as syncsafe
  const QByteArray frames3 = TitleFrame(3, "Title é") + ArtistFrame(3, "Artist");
  const QByteArray utf16Body = TextBody(kUtf16, {"Title é"});  // its mark holds 0xFF
  const QByteArray zipped = qCompress(utf16Body);              // 4-byte big-endian size, then zlib
  const QByteArray bomb = qCompress(TextBody(kUtf8, {QString(2 * 1024 * 1024, u'a')}));
  return {
      {"2.3 plain", Tag(3, frames3, 0, 64), "Title é", "Artist"},
      {"2.2 three-letter IDs", Tag(2, TitleFrame(2, "Title é") + ArtistFrame(2, "Artist")),
       "Title é", "Artist"},
      // whole-tag unsynchronisation (2.2, 2.3): the mark 0xFF 0xFE is stored as 0xFF 0x00 0xFE
      {"2.3 unsynchronised", Tag(3, Unsync(frames3), 0x80), "Title é", "Artist"},
      {"2.2 unsynchronised",
       Tag(2, Unsync(TitleFrame(2, "Title é") + ArtistFrame(2, "Artist")), 0x80), "Title é",
       "Artist"},
      // 2.4: per frame, with its data length indicator; or every frame, by the tag's flag
      {"2.4 frame unsynchronised",
       Tag(4, Frame(4, "TIT2", SyncSafe(utf16Body.size()) + Unsync(utf16Body), 0x03) +
                  ArtistFrame(4, "Artist")),
       "Title é", "Artist"},
      {"2.4 tag unsynchronised",
       Tag(4, Frame(4, "TIT2", Unsync(utf16Body)) + ArtistFrame(4, "Artist"), 0x80), "Title é",
       "Artist"},
      // sizes of 0x80 and more: syncsafe as the standard says, or plain as many writers did
      {"2.4 syncsafe size", Tag(4, TitleFrame(4, longTitle) + ArtistFrame(4, "Artist"), 0, 32),
       longTitle, "Artist"},
      {"2.4 plain size",
       Tag(4, Frame(4, "TIT2", TextBody(kUtf16, {longTitle}), 0, true) + ArtistFrame(4, "Artist"),
           0, 32),
       longTitle, "Artist"},
      {"2.4 plain size, last frame",
       Tag(4, ArtistFrame(4, "Artist") + Frame(4, "TIT2", TextBody(kUtf16, {longTitle}), 0, true)),
       longTitle, "Artist"},
      // extended headers: 2.3 counts the bytes after its size, 2.4 itself, syncsafe
      {"2.3 extended header", Tag(3, BigEndian(6, 4) + QByteArray(6, '\0') + frames3, 0x40),
       "Title é", "Artist"},
      {"2.4 extended header",
       Tag(4, SyncSafe(6) + QByteArray("\x01\x00", 2) + TitleFrame(4, "Title é"), 0x40), "Title é",
       std::nullopt},
      {"extended header beyond the tag", Tag(3, BigEndian(900, 4) + frames3, 0x40), std::nullopt,
       std::nullopt},
      {"2.4 footer", Tag(4, TitleFrame(4, "Title é"), 0x10) + "3DI", "Title é", std::nullopt},
      // frame flags: compression, grouping, encryption
      {"2.3 compressed", Tag(3, Frame(3, "TIT2", zipped, 0x80) + ArtistFrame(3, "Artist")),
       "Title é", "Artist"},
      {"2.4 compressed",
       Tag(4, Frame(4, "TIT2", SyncSafe(utf16Body.size()) + zipped.sliced(4), 0x09)), "Title é",
       std::nullopt},
      {"compressed past the limit", Tag(3, Frame(3, "TIT2", bomb, 0x80) + ArtistFrame(3, "A")),
       std::nullopt, "A"},
      {"damaged compression", Tag(3, Frame(3, "TIT2", zipped.first(12), 0x80)), std::nullopt,
       std::nullopt},
      {"2.3 grouped", Tag(3, Frame(3, "TIT2", 'g' + utf16Body, 0x20)), "Title é", std::nullopt},
      {"2.4 grouped", Tag(4, Frame(4, "TIT2", 'g' + utf16Body, 0x40)), "Title é", std::nullopt},
      {"2.3 encrypted", Tag(3, Frame(3, "TIT2", 'e' + utf16Body, 0x40) + ArtistFrame(3, "A")),
       std::nullopt, "A"},
      {"2.4 encrypted", Tag(4, Frame(4, "TIT2", 'e' + utf16Body, 0x04) + ArtistFrame(4, "A")),
       std::nullopt, "A"},
      // the first of repeated frames counts; an empty frame holds no text
      {"repeated title", Tag(3, TitleFrame(3, "First") + TitleFrame(3, "Second")), "First",
       std::nullopt},
      {"empty frame", Tag(3, Frame(3, "TIT2", {}) + ArtistFrame(3, "A")), std::nullopt, "A"},
      // the end of what can be read: padding, junk, a frame claiming too much, a cut tag
      {"frames after padding are not read",
       Tag(3, TitleFrame(3, "T") + QByteArray(10, '\0') + ArtistFrame(3, "A")), "T", std::nullopt},
      {"junk ends the frames", Tag(3, TitleFrame(3, "T") + "\x01junk!" + ArtistFrame(3, "A")), "T",
       std::nullopt},
      {"a frame claiming past the tag",
       Tag(3, ArtistFrame(3, "A") + Frame(3, "TIT2", TextBody(kLatin1, {"Title"})).first(13)),
       std::nullopt, "A"},
      {"tag cut short", Tag(3, ArtistFrame(3, "A") + TitleFrame(3, "Title")).first(30),
       std::nullopt, "A"},
      {"tag body beyond its frames", Tag(3, ArtistFrame(3, "A")) + TitleFrame(3, "audio"),
       std::nullopt, "A"},
  };
}

TEST(Id3v2Tag, StructuresAroundTheFrames) {
  for (const TagCase& c : StructureCases()) {
    SCOPED_TRACE(c.name);
    const auto texts = id3::Id3v2Parse(c.tag);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(Shown(texts->title), Shown(c.title));
    EXPECT_EQ(Shown(texts->artist), Shown(c.artist));
  }
}

TEST(Id3v2Tag, HeadersThatAreNoTagAreRefused) {
  const QByteArray good = Tag(3, TitleFrame(3, "T"));
  auto with = [&](int at, char byte) {
    QByteArray bytes = good;
    bytes[at] = byte;
    return bytes;
  };
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"no marker", with(0, 'X')},
      {"version 2.5", with(3, 5)},
      {"version 2.1", with(3, 1)},
      {"revision 0xFF", with(4, char(0xFF))},
      {"size byte with its high bit", with(9, char(0x80))},
      {"header cut short", good.first(9)},
      {"2.2 compressed", Tag(2, TitleFrame(2, "T"), 0x40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(id3::Id3v2Parse(c.bytes).has_value());
  }
}

TEST(Id3v2Tag, SizeCountsHeaderBodyAndFooter) {
  EXPECT_EQ(id3::Id3v2TagSize(Tag(3, {}, 0, 300)), 310);
  EXPECT_EQ(id3::Id3v2TagSize(Tag(4, {}, 0x10, 300)), 320);
  EXPECT_EQ(id3::Id3v2TagSize(QByteArray("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10)), 10 + 0x0FFFFFFF);
}

// Reading from a file stops at the tag: the audio after it is never taken for frames, and a
// header claiming far more than the file holds reads what is there.
TEST(Id3v2Tag, ReadingStopsAtTheTagAndAtTheEnd) {
  const QByteArray audio("\xFF\xFB\x90\x00TPE1\x00\x00\x00\x02\x00\x00\x00X", 18);
  QByteArray file = Tag(3, TitleFrame(3, "Title")) + audio;
  QBuffer buffer(&file);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  auto texts = id3::Id3v2ReadFrom(buffer);
  ASSERT_TRUE(texts);
  EXPECT_EQ(Shown(texts->title), "Title");
  EXPECT_FALSE(texts->artist);
  EXPECT_EQ(buffer.pos(), file.size() - audio.size());

  QByteArray huge = QByteArray("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + ArtistFrame(3, "A");
  QBuffer cut(&huge);
  ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
  texts = id3::Id3v2ReadFrom(cut);
  ASSERT_TRUE(texts);
  EXPECT_EQ(Shown(texts->artist), "A");

  QByteArray none("\xFF\xFB\x90\x00", 4);
  QBuffer plain(&none);
  ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
  EXPECT_FALSE(id3::Id3v2ReadFrom(plain));
}

}  // namespace
}  // namespace qrv::test
