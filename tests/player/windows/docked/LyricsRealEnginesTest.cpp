// The lyrics window follows a WAVE, a MIDI and an MP3 track that play on the real engines, with
// the ".txt" or ".lrc" beside them read by the shared reader (by the MP3 library for the MP3).
#include "WindowsFixture.h"
#include "player/engines/MP3D2.h"
#include "support/player/RealEngines.h"
#include "support/tags/TaggedMedia.h"

using namespace qrv::player;

namespace {

class LyricsOnRealEngines : public qrv::test::RealEnginesTest {};

// The line of each second: "l1" from 0:01, "l2" from 0:02 ...
const QByteArray kLines = "header\r\n[00:01]l1\r\n[00:02]l2\r\n[00:03]l3\r\n[00:04]l4\r\n";

// The same lines as synced lyrics in UTF-16, out of order, with header tags and word stamps.
const QString kLrc = QStringLiteral(
    "\uFEFF[ar:歌い手]\r\n[ti:夜の歌]\r\n[00:04.10]l4\r\n[00:01.50]l1\r\n"
    "[00:02.20]<00:02.20>l<00:02.50>2\r\n[00:03.00]l3\r\n");

}  // namespace

TEST_F(LyricsOnRealEngines, TheCurrentLineFollowsThePlayPosition) {
  settings.record.lyricsAuto = 1;
  for (const char* kind : {"wav", "mid", "mp3"}) {
    SCOPED_TRACE(kind);
    const QString name = QStringLiteral("song.") + QString::fromLatin1(kind);
    const QString track = name.endsWith(u'v')   ? Wave(name, 4.5)
                          : name.endsWith(u'd') ? Midi(name, 4.5)
                                                : Tone(name, 4.5);
    ASSERT_FALSE(track.isEmpty());
    home.write(QStringLiteral("song.txt"), kLines);
    messages.Answer(qrv::forms::MsgAnswer::Yes);  // take the ".txt" as lyrics (not asked for MP3)
    face.calls.clear();
    fileList.FileSet(0, track, 0);
    control.PlayStart();
    ASSERT_EQ(1, g.lyricsAvailable);
    EXPECT_TRUE(face.calls.contains(QStringLiteral("LyricsWindowShow")));

    sKasi window(
        {settings.record, skin, fileList, g, nullptr, {}}, lyrics,
        [this](qrv::mediakm::LyricsLines& lines) { return MP3D2::Mp3LyricsGet(library, lines); });
    window.show();
    QStringList currents;  // "position: current line" after each tick past the header
    TickUntil([&] {
      window.Timer1Tick();
      if (g.trackPosition > 2)
        currents << QStringLiteral("%1: %2").arg(g.trackPosition).arg(window.ShownLines().value(2));
      return g.trackPosition >= 4;
    });
    currents.removeDuplicates();
    if (name.endsWith(u'3')) {
      // the library follows the sound heard, which may be up to a second behind the position
      for (const QString& c : currents) {
        const int p = c.section(u':', 0, 0).toInt();
        const int line = c.section(u'l', 1).toInt();
        EXPECT_TRUE(line == p || line == p - 1) << c.toStdString();
      }
      EXPECT_TRUE(currents.contains(QStringLiteral("3: l3")) ||
                  currents.contains(QStringLiteral("4: l3")));
    } else {
      EXPECT_EQ((QStringList{"3: l3", "4: l4"}), currents);
    }
    control.PlayStop();
    control.MediaClose();
    messages.texts.clear();
  }
}

TEST_F(LyricsOnRealEngines, LrcLyricsShowTheirHeaderThenFollowThePlayPosition) {
  settings.record.lyricsAuto = 1;
  for (const char* kind : {"wav", "mp3"}) {
    SCOPED_TRACE(kind);
    const QString name = QStringLiteral("lrc.") + QString::fromLatin1(kind);
    const QString track = name.endsWith(u'v') ? Wave(name, 4.5) : Tone(name, 4.5);
    ASSERT_FALSE(track.isEmpty());
    QByteArray utf16(reinterpret_cast<const char*>(kLrc.utf16()), kLrc.size() * 2);
    home.write(QStringLiteral("lrc.lrc"), utf16);
    messages.Answer(qrv::forms::MsgAnswer::Yes);  // take the ".lrc" as lyrics (not asked for MP3)
    fileList.FileSet(0, track, 0);
    control.PlayStart();
    ASSERT_EQ(1, g.lyricsAvailable);

    sKasi window(
        {settings.record, skin, fileList, g, nullptr, {}}, lyrics,
        [this](qrv::mediakm::LyricsLines& lines) { return MP3D2::Mp3LyricsGet(library, lines); });
    window.show();
    QStringList header;
    QStringList currents;
    TickUntil([&] {
      window.Timer1Tick();
      if (g.trackPosition <= 2 && header.isEmpty()) header = window.ShownLines();
      if (g.trackPosition > 2) currents << window.ShownLines().value(2);
      return g.trackPosition >= 4;
    });
    EXPECT_EQ((QStringList{"夜の歌", "歌い手"}), header);
    currents.removeDuplicates();
    // the MP3 library follows the sound heard, up to a second behind the position
    EXPECT_TRUE(currents.contains(QStringLiteral("l3"))) << currents.join(u',').toStdString();
    for (const QString& line : currents)
      EXPECT_TRUE(line == u"l2" || line == u"l3" || line == u"l4") << line.toStdString();
    control.PlayStop();
    control.MediaClose();
    messages.texts.clear();
  }
}

// Without a ".txt", lyrics kept in the track's tags are taken without a question: synced ones
// follow the play position on every kind, unsynced ones stand as one still page.
TEST_F(LyricsOnRealEngines, LyricsFromTagsWithoutATextFile) {
  if (!qrv::test::MutagenInstalled()) GTEST_SKIP() << "python3-mutagen is not installed";
  settings.record.lyricsAuto = 1;
  const struct {
    const char* name;
    QStringList tagArguments;
    QStringList expected;  // "position: current line" past the header, or the still page
  } cases[] = {
      {"synced.wav", {"--synced", "1000=l1", "2000=l2", "3000=l3", "4000=l4"}, {"3: l3", "4: l4"}},
      {"synced.mp3", {"--synced", "1000=l1", "2000=l2", "3000=l3", "4000=l4"}, {"3: l3", "4: l4"}},
      {"plain.mp3", {"--no-synced"}, {"first line", "second line 二行目"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    const QString track = name.endsWith(u'v') ? Wave(name, 4.5) : Tone(name, 4.5);
    ASSERT_FALSE(track.isEmpty());
    const QString tagged = qrv::test::MutagenTags(track, c.tagArguments);
    ASSERT_TRUE(tagged.isEmpty()) << tagged.toStdString();
    face.calls.clear();
    fileList.FileSet(0, track, 0);
    control.PlayStart();
    ASSERT_EQ(1, g.lyricsAvailable);
    EXPECT_EQ(1, g.lyricsFromTags);
    EXPECT_TRUE(messages.texts.isEmpty()) << "no question for lyrics in tags";
    EXPECT_TRUE(face.calls.contains(QStringLiteral("LyricsWindowShow")));

    sKasi window(
        {settings.record, skin, fileList, g, nullptr, {}}, lyrics,
        [this](qrv::mediakm::LyricsLines& lines) { return MP3D2::Mp3LyricsGet(library, lines); });
    window.show();
    if (c.expected.first().contains(u':')) {
      QStringList currents;
      TickUntil([&] {
        window.Timer1Tick();
        if (g.trackPosition > 2)
          currents
              << QStringLiteral("%1: %2").arg(g.trackPosition).arg(window.ShownLines().value(2));
        return g.trackPosition >= 4;
      });
      currents.removeDuplicates();
      EXPECT_EQ(c.expected, currents);
    } else {
      window.Timer1Tick();
      EXPECT_EQ(c.expected, window.ShownLines().mid(0, 2));
    }
    control.PlayStop();
    control.MediaClose();
    EXPECT_EQ(0, g.lyricsFromTags);
    messages.texts.clear();
  }
}
