// MIDI title reader on small files made here.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
#include "player/mediainfo/MP3ID.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace qrv::MP3ID {
namespace {

// A Standard MIDI File: header, then one track holding `events`.
QByteArray Smf(quint16 format, const QByteArray& events, quint16 tracks = 1) {
  // Writes the lowest `bytes` bytes of v, most significant first, since SMF header and chunk
  // fields are big-endian; be(6, 4) gives 00 00 00 06.
  auto be = [](quint32 v, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  auto be16 = [&](quint16 v) { return be(v, 2); };
  auto be32 = [&](quint32 v) { return be(v, 4); };
  // The header is 14 bytes and the track chunk header 8 more, so events start at byte offset 22,
  // which the later test counts as position 23. The track count written can exceed the single
  // track chunk present, as 3 does in the first test.
  return "MThd" + be32(6) + be16(format) + be16(tracks) + be16(480) + "MTrk" +
         be32(static_cast<quint32>(events.size())) + events;
}

QByteArray NameEvent(const QByteArray& name) {
  // Delta time zero, then the track name meta event with its length in one byte, so this helper
  // suits names shorter than 128 bytes.
  return QByteArray("\x00\xFF\x03", 3) + char(name.size()) + name;
}

const QByteArray kTempo("\x00\xFF\x51\x03\x07\xA1\x20", 7);
const QByteArray kEnd("\x00\xFF\x2F\x00", 4);

struct Read {
  qint16 result;
  MidiInfo info;
};

// Reads from an in-memory buffer. The title is preset so a test can tell a cleared title from one
// left untouched.
Read ReadBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  Read r{0, {}};
  r.info.title = "stale";
  r.result = MidiReadFrom(buffer, r.info);
  return r;
}

TEST(MidiRead, TitleAndHeaderNumbers) {
  test::ScriptedMessages messages;
  const Read r = ReadBytes(Smf(1, kTempo + NameEvent("Tempo Track") + kEnd, 3));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.info.title, "Tempo Track");
  EXPECT_EQ(r.info.format, 1);
  EXPECT_EQ(r.info.trackCount, 3);
  EXPECT_EQ(r.info.division, 480);
  // The name bytes are CP932, and the reader must give back the Japanese text.
  const Read jp = ReadBytes(Smf(0, NameEvent(*text::ToCp932(u"春の歌")) + kEnd));
  EXPECT_EQ(jp.info.title, QStringLiteral("春の歌"));
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(MidiRead, WhereTheScanStops) {
  test::ScriptedMessages messages;
  // The track data starts at file position 23; the pair lies at 497 and 498, the length at 499.
  const QByteArray pad(500 - 23 - 3, '\0');
  // The pad fills positions 23 to 496, so the two event bytes fall at 497 and 498 and the length
  // at 499. Only 'a' at 500 is then within reach.
  const Read inside = ReadBytes(Smf(0, pad + QByteArray("\xFF\x03\x02", 3) + "ab" + kEnd));
  EXPECT_EQ(inside.result, 1);
  EXPECT_EQ(inside.info.title, "a");  // the text is cut at position 500
  const QByteArray pad2(500 - 23 - 1, '\0');
  // Here the pad ends at 498 and the name event's leading zero sits at 499. Its type bytes fall at
  // 500 and 501, so its length at 502 is out of reach.
  const Read after = ReadBytes(Smf(0, pad2 + NameEvent("late") + kEnd));
  EXPECT_EQ(after.result, 0);  // the length byte lies after position 500
  EXPECT_EQ(after.info.title, "");
  // In format 1 the search goes past position 500: 2000 zero bytes do not hide the name.
  const Read format1 = ReadBytes(Smf(1, QByteArray(2000, '\0') + NameEvent("far") + kEnd));
  EXPECT_EQ(format1.info.title, "far");
  // The name claims 16 bytes, but the track, 7 bytes long, ends after three.
  const Read cut = ReadBytes(Smf(1, QByteArray("\x00\xFF\x03\x10", 4) + "abc"));
  EXPECT_EQ(cut.info.title, "abc");  // bytes inside the track only
  // An empty first name yields no title and the later name is not used, yet the header numbers are
  // still filled in.
  const Read zero = ReadBytes(Smf(1, NameEvent("") + NameEvent("second") + kEnd));
  EXPECT_EQ(zero.result, 0);
  EXPECT_EQ(zero.info.title, "");
  EXPECT_EQ(zero.info.format, 1);
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(MidiRead, MessagesForForeignFilesSilenceForBrokenOnes) {
  test::ScriptedMessages messages;
  EXPECT_EQ(ReadBytes("RIFF\x10\0\0\0RMIDdata").result, 0);
  EXPECT_EQ(ReadBytes("MTh").result, 0);
  EXPECT_EQ(messages.texts,
            QStringList({"Midiファイルではありません。", "Midiファイルではありません。"}));
  messages.texts.clear();
  QByteArray noTrack = Smf(0, kEnd);
  // Offset 14 is where the track chunk id starts, right after the 14-byte header.
  noTrack.replace(14, 4, "MTxx");
  const Read bad = ReadBytes(noTrack);
  EXPECT_EQ(bad.result, 0);
  EXPECT_EQ(bad.info.trackCount, 1);                      // header numbers are kept
  EXPECT_EQ(ReadBytes(Smf(0, kEnd).left(14)).result, 0);  // header only: no track follows
  EXPECT_EQ(messages.texts, QStringList({"トラック情報が不正です。", "トラック情報が不正です。"}));
  messages.texts.clear();
  QByteArray hugeHeader = Smf(0, kEnd);
  // Byte 4 is the top byte of the header length, so the length 6 becomes one far beyond the file.
  hugeHeader[4] = '\x7F';
  EXPECT_EQ(ReadBytes(hugeHeader).result, 0);
  // Eleven bytes stop inside the 14-byte header.
  EXPECT_EQ(ReadBytes(Smf(0, kEnd).left(11)).result, 0);  // header cut short
  // Twenty bytes keep the chunk id but only two of its four length bytes.
  EXPECT_EQ(ReadBytes(Smf(0, kEnd).left(20)).result, 0);  // track length cut short
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(MidiRead, FromFiles) {
  test::TempHome home;
  test::ScriptedMessages messages;
  MidiInfo info;
  info.title = "stale";
  // A missing file clears the preset title and returns 0.
  EXPECT_EQ(MidiRead(home.file("missing.mid"), info), 0);
  EXPECT_EQ(info.title, "");
  EXPECT_EQ(MidiRead(home.write("s.mid", Smf(0, NameEvent("Song") + kEnd)), info), 1);
  EXPECT_EQ(info.title, "Song");
  EXPECT_TRUE(messages.texts.isEmpty());
}

}  // namespace
}  // namespace qrv::MP3ID
