// The tag editor's command line, genre tables, tag record and in-place writing.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <optional>

#include "TagFixtures.h"
#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "tagsmith/Messages.h"
#include "tagsmith/tagmain.h"

namespace qrv::tagsmith {
namespace {

using test::Audio;
using test::FailingFileCalls;
using test::PlayerRead;
using test::ReadAll;
using test::TagBytes;
using State = MP3ID::WriteOutcome::State;

TEST(CommandLine, FileAndStartRefusals) {
  const struct {
    QStringList arguments;
    const char* file;
    QString refusal;
  } cases[] = {
      {{"MODE=A;FILENAME=/music/a.mp3;"}, "/music/a.mp3", {}},
      {{"mode=A;filename=/music/two", "words.mp3;"}, "/music/two words.mp3", {}},  // cut at blanks
      {{"MODE=A;FILENAME=\"/music/a;b.mp3\";"}, "/music/a;b.mp3", {}},
      {{"MODE=A;FILENAME=/music/\"plain\".mp3;"}, "/music/plain.mp3", {}},
      {{"\"/music/quoted path.mp3\""}, "/music/quoted path.mp3", {}},
      {{"/music/two", "words.MP3"}, "/music/two words.MP3", {}},
      {{"", "/music/LOUD.MP3", ""}, "/music/LOUD.MP3", {}},
      {{"/music/model.mp3"}, "/music/model.mp3", {}},  // "mode" in a path alone is no mode
      // a name given alone is taken as it is, whatever it holds
      {{"/m/x MODE=A;FILENAME=/m/y.mp3;.mp3"}, "/m/x MODE=A;FILENAME=/m/y.mp3;.mp3", {}},
      {{"/m/\"q\" .mp3"}, "/m/\"q\" .mp3", {}},
      {{}, "", Messages::NoFile()},
      {{"MODE=A;FILENAME=;"}, "", Messages::NoFile()},
      {{"\"\""}, "", Messages::NoFile()},
      {{"/music/a.wav"}, "/music/a.wav", Messages::NotMp3()},
      {{"/music/a.mp3 "}, "/music/a.mp3 ", Messages::NotMp3()},
      {{"MODE=B;FILENAME=/music/a.mp3;"}, "MODE=B;FILENAME=/music/a.mp3;", Messages::NotMp3()},
  };
  for (const auto& c : cases) {
    // Joining with "|" shows where each argument ends in a failure trace.
    SCOPED_TRACE(c.arguments.join(u'|').toStdString());
    const tagmain::StartFile start = tagmain::StartFileOf(c.arguments);
    EXPECT_EQ(start.file, QString::fromUtf8(c.file));
    EXPECT_EQ(start.refusal, c.refusal);
  }
  // A key is found after a blank in any case. A key that is not present gives an empty value.
  EXPECT_EQ(tagmain::ArgValue(QStringLiteral("x MODE=A"), QStringLiteral("mode")), "A");
  EXPECT_EQ(tagmain::ArgValue(QStringLiteral("FILENAME=a;"), QStringLiteral("MODE")), "");
}

TEST(Genres, BothTables) {
  const struct {
    int genre;
    const char* name;
    const char* listName;
  } cases[] = {{0, "Blues", "Blues"},
               {17, "Rock", "Rock"},
               {147, "Synthpop", "Synthpop"},
               {148, "", ""},
               {250, "", ""},
               {251, "Seiyu", "Seiyu(J)"},
               {255, "Anime", "Anime(J)"},
               {256, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(MP3ID::GenreName(c.genre), QString::fromLatin1(c.name)) << c.genre;
    EXPECT_EQ(MP3ID::GenreListName(c.genre), QString::fromLatin1(c.listName)) << c.genre;
  }
}

TEST(TagRecord, FieldsCutAndPaddedAsTheyReadBack) {
  const QString japanese30(30, u'曲');
  const MP3ID::TagRecord record =
      MP3ID::TagBuild({japanese30, QStringLiteral("x") + QString(15, u'歌'),
                       QStringLiteral("Album"), QStringLiteral("19999"), QString(40, u'c')},
                      251);
  ASSERT_FALSE(record.unmappable);
  ASSERT_EQ(record.bytes.size(), 128);
  const auto tag = id3::Id3v1Parse(record.bytes);
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->title, QString(15, u'曲'));  // 30 characters become 15 in 30 bytes
  // the 16th character does not fit: a blank takes its place
  EXPECT_EQ(tag->artist, QStringLiteral("x") + QString(14, u'歌') + u' ');
  // Fields shorter than 30 bytes are padded with blanks, not NULs.
  EXPECT_EQ(tag->album, QStringLiteral("Album") + QString(25, u' '));  // blank padded
  EXPECT_EQ(tag->year, "1999");
  // The comment fills all 30 bytes, so no v1.1 track byte is left, which reads as track 0.
  EXPECT_EQ(tag->comment, QString(30, u'c'));
  EXPECT_EQ(tag->genre, 251);
  EXPECT_EQ(tag->track, 0);
}

// Double-byte characters never leave a lone first byte at a field's end, whatever the parity of
// the bytes before them.
TEST(TagRecord, TextsAreCutBeforeACharacterThatDoesNotFit) {
  const QString kanji15(15, u'歌');
  const struct {
    QString text;
    QString written;  // the field as it reads back
  } cases[] = {
      {kanji15, kanji15},                                  // 30 bytes: fits
      {QString(16, u'歌'), kanji15},                       // 32 bytes
      {u'x' + kanji15, u'x' + QString(14, u'歌') + u' '},  // 31 bytes
      {u'ｱ' + kanji15, u'ｱ' + QString(14, u'歌') + u' '},  // a one-byte kana first
      {QStringLiteral("xy") + kanji15, QStringLiteral("xy") + QString(14, u'歌')},  // 32 bytes
      {QString(14, u'歌') + QStringLiteral("x"), QString(14, u'歌') + QStringLiteral("x ")},
  };
  using Field = QString MP3ID::TagTexts::*;
  using TagField = QString MP3ID::Id3v1Tag::*;
  // Each case is tried in every text field by pairing its TagTexts member with the Id3v1Tag member
  // read back.
  const std::pair<Field, TagField> fields[] = {
      {&MP3ID::TagTexts::title, &MP3ID::Id3v1Tag::title},
      {&MP3ID::TagTexts::artist, &MP3ID::Id3v1Tag::artist},
      {&MP3ID::TagTexts::album, &MP3ID::Id3v1Tag::album},
      {&MP3ID::TagTexts::comment, &MP3ID::Id3v1Tag::comment},
  };
  for (const auto& c : cases) {
    for (const auto& [field, tagField] : fields) {
      SCOPED_TRACE(c.text.toStdString());
      MP3ID::TagTexts texts;
      texts.*field = c.text;
      const MP3ID::TagRecord record = MP3ID::TagBuild(texts, 0);
      ASSERT_FALSE(record.unmappable);
      const auto tag = id3::Id3v1Parse(record.bytes);
      ASSERT_TRUE(tag);
      EXPECT_EQ((*tag).*tagField, c.written);  // a lone first byte would read as nothing
      // Bytes 3 to 126 hold all four texts and the year. If any field ended on a lead byte,
      // decoding would produce a replacement character there.
      EXPECT_FALSE(
          text::FromCp932(record.bytes.sliced(3, 124)).contains(QChar::ReplacementCharacter));
    }
  }
  MP3ID::TagTexts year;
  // The digit takes byte 0 and the first 年 bytes 1 and 2. The second 年 would need bytes 3 and 4,
  // so a blank takes byte 3.
  year.year = QStringLiteral("1年年");  // 5 bytes in a field of 4
  EXPECT_EQ(MP3ID::TagBuild(year, 0).bytes.sliced(id3::kYearField.offset, 4),
            QByteArray("1") + *text::ToCp932(u"年") + ' ');
}

TEST(TagRecord, CharactersWithoutCp932AreRefusedNamingTheField) {
  const QString emoji = QStringLiteral("\U0001F3B5");
  const QString hangul = QStringLiteral("한");
  const struct {
    MP3ID::TagTexts texts;
    MP3ID::TagField field;
  } cases[] = {
      {{emoji, {}, {}, {}, {}}, MP3ID::TagField::Title},
      {{QStringLiteral("ok"), hangul, {}, {}, {}}, MP3ID::TagField::Artist},
      {{{}, {}, {}, {}, QStringLiteral("é") + emoji}, MP3ID::TagField::Comment},
  };
  for (const auto& c : cases) {
    // A text that cannot be written leaves unmappable set to the field that refused it.
    const MP3ID::TagRecord record = MP3ID::TagBuild(c.texts, 0);
    EXPECT_EQ(record.unmappable, c.field);
  }
  EXPECT_EQ(MP3ID::FieldLabel(MP3ID::TagField::Artist), "アーティスト");
}

MP3ID::TagTexts Texts(const QString& title) {
  return {title, QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("2001"),
          QStringLiteral("Comment")};
}

// Genre 17 unless given, so a record differs from another only in what the test passes.
QByteArray Record(const QString& title, quint8 genre = 17) {
  return MP3ID::TagBuild(Texts(title), genre).bytes;
}

TEST(TagWrite, AppendsOnceThenReplacesAndNeverTouchesTheAudio) {
  test::TempHome home;
  const QByteArray audio = Audio(5000);
  const QString file = home.write("song.mp3", audio);

  // The file has no tag yet, so the record is appended after the audio.
  ASSERT_EQ(MP3ID::TagWrite(file, Record(QStringLiteral("曲名"))).state, State::Written);
  QByteArray bytes = ReadAll(file);
  ASSERT_EQ(bytes.size(), audio.size() + 128);
  EXPECT_EQ(bytes.first(audio.size()), audio);
  EXPECT_EQ(text::NulTrim(PlayerRead(file).title).trimmed(), "曲名");

  ASSERT_EQ(MP3ID::TagWrite(file, Record(QStringLiteral("Second"), 251)).state, State::Written);
  bytes = ReadAll(file);
  // The file now ends in a tag, so the second write replaces it in place and the size stays the
  // same.
  ASSERT_EQ(bytes.size(), audio.size() + 128);  // replaced, not appended again
  EXPECT_EQ(bytes.first(audio.size()), audio);
  EXPECT_EQ(PlayerRead(file).title, QStringLiteral("Second") + QString(24, u' '));
  EXPECT_EQ(PlayerRead(file).genre, 251);

  // a file that is nothing but a tag gets the tag replaced
  const QString only = home.write("only.mp3", TagBytes("Old", 3));
  // A file of exactly 128 bytes that is a tag is replaced whole, which leaves just the new record.
  ASSERT_EQ(MP3ID::TagWrite(only, Record(QStringLiteral("New"))).state, State::Written);
  EXPECT_EQ(ReadAll(only), Record(QStringLiteral("New")));
}

TEST(TagWrite, EveryFailureLeavesTheFileAsItWas) {
  using Fail = FailingFileCalls::Fail;
  const struct {
    const char* name;
    QByteArray content;  // empty: no file of that name
    std::optional<Fail> fail;
    int error;
    State state;
  } cases[] = {
      {"short.mp3", Audio(100), {}, 0, State::TooShort},
      {"short127.mp3", Audio(127), {}, 0, State::TooShort},
      {"missing.mp3", {}, {}, 0, State::CannotOpen},
      {"locked.mp3", Audio(400), Fail::OpenToUpdate, EACCES, State::CannotOpen},
      {"append-short.mp3", Audio(400), Fail::ShortWrite, 0, State::Failed},
      {"append-full.mp3", Audio(400), Fail::PartWrite, ENOSPC, State::Failed},
      {"replace-short.mp3", Audio(400) + TagBytes("Old", 9), Fail::ShortWrite, 0, State::Failed},
      {"replace-sync.mp3", Audio(400) + TagBytes("Old", 9), Fail::Sync, EIO, State::Failed},
      {"append-sync.mp3", Audio(400), Fail::Sync, EIO, State::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempHome home;
    const QString file = c.content.isEmpty() ? home.file(c.name) : home.write(c.name, c.content);
    std::optional<FailingFileCalls> calls;
    if (c.fail) calls.emplace(std::vector{*c.fail}, c.error, FailingFileCalls::Times::Once);
    const MP3ID::WriteOutcome outcome = MP3ID::TagWrite(file, Record(QStringLiteral("New")));
    EXPECT_EQ(outcome.state, c.state);
    // A reason is given exactly when the state is Failed, and not for a refusal such as TooShort
    // or CannotOpen.
    EXPECT_EQ(outcome.state == State::Failed, !outcome.reason.isEmpty());
    EXPECT_EQ(ReadAll(file), c.content);
    EXPECT_EQ(QFile::exists(file), !c.content.isEmpty());
  }
  test::TempHome home;
  // A directory cannot be opened as a file to write.
  EXPECT_EQ(MP3ID::TagWrite(home.path(), Record(QStringLiteral("x"))).state, State::CannotOpen);
  // a file another program holds locked for writing
  const QByteArray content = Audio(300);
  QFile holder(home.write("held.mp3", content));
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
  // An exclusive flock on another descriptor must make the write report CannotOpen and leave the
  // bytes alone.
  ASSERT_EQ(0, ::flock(holder.handle(), LOCK_EX));
  EXPECT_EQ(MP3ID::TagWrite(holder.fileName(), Record(QStringLiteral("x"))).state,
            State::CannotOpen);
  EXPECT_EQ(ReadAll(holder.fileName()), content);
}

TEST(TagWrite, ReadOnlyFileIsRefusedUnchanged) {
  if (qrv::test::RanUnprivileged()) return;  // as root no file mode locks anything
  test::TempHome home;
  const QByteArray audio = Audio(1000) + TagBytes("Old", 1);
  const QString file = home.write("ro.mp3", audio);
  // Read-only for everyone, so opening to update fails unless the test runs with rights that
  // ignore file modes.
  ASSERT_EQ(0, ::chmod(QFile::encodeName(file).constData(), 0444));
  EXPECT_EQ(MP3ID::TagWrite(file, Record(QStringLiteral("New"))).state, State::CannotOpen);
  EXPECT_EQ(ReadAll(file), audio);
}

TEST(TagSave, ChangedFileIsWrittenOnlyWhenTheUserAgrees) {
  test::TempHome home;
  const QString file = home.write("song.mp3", Audio(1000));
  // The stamp is taken before the rewrite, so the save sees a file changed since it was read.
  const FileStamp read = FileStamp::Of(file);
  home.write("song.mp3", Audio(1200));  // another program rewrites it
  // No is asked first, so the file is still 1200 bytes when Yes appends the 128-byte tag.
  for (const auto answer : {forms::MsgAnswer::No, forms::MsgAnswer::Yes}) {
    test::ScriptedMessages messages;
    messages.Answer(answer);
    const auto outcome = tagmain::TagSave(file, Texts(QStringLiteral("T")), 17, {}, read);
    EXPECT_EQ(messages.texts, QStringList{Messages::ChangedSinceRead()});
    const bool yes = answer == forms::MsgAnswer::Yes;
    EXPECT_EQ(outcome, yes ? tagmain::SaveOutcome::Written : tagmain::SaveOutcome::Dropped);
    EXPECT_EQ(ReadAll(file).size(), yes ? 1200 + 128 : 1200);
  }
  // unchanged since read: no question; a refused text: only its message, nothing written
  test::ScriptedMessages messages;
  const QByteArray before = ReadAll(file);
  // The stamp is of the file as it is now, so no change question is asked. The emoji title stops
  // the save with only the title's message.
  EXPECT_EQ(
      tagmain::TagSave(file, Texts(QStringLiteral("\U0001F3B5")), 17, {}, FileStamp::Of(file)),
      tagmain::SaveOutcome::Dropped);
  EXPECT_EQ(messages.texts, QStringList{Messages::Unmappable(QStringLiteral("タイトル"))});
  EXPECT_EQ(ReadAll(file), before);
}

}  // namespace
}  // namespace qrv::tagsmith
