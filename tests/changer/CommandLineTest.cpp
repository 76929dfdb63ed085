// The converter's command line: mode and files from the arguments.
#include <gtest/gtest.h>

#include "changer/CommandLine.h"

namespace {

using qrv::changer::ReadCommandLine;

TEST(CommandLineTest, ModeAndFilesFromTheArguments) {
  const struct {
    QStringList arguments;
    QString mode;
    QStringList files;
  } cases[] = {
      // two MP3 files without a mode, as arguments or as one text
      {{"/m/a.mp3", "/m/b.mp3"}, "A", {"/m/a.mp3", "/m/b.mp3"}},
      {{"/m/a.mp3 /m/b.mp3"}, "A", {"/m/a.mp3", "/m/b.mp3"}},
      // a blank inside a path splits nothing
      {{"/m/my music/a b.mp3"}, "A", {"/m/my music/a b.mp3"}},
      {{"\"/m/My Music/A.mp3\""}, "A", {"/m/My Music/A.mp3"}},
      // the tools menu's line, however the shell cut it
      {{"MODE=B;FILENAME=/m/my music/a.wav;"}, "B", {"/m/my music/a.wav"}},
      {{"mode=A;filename=/m/my", "music/a.mp3;"}, "A", {"/m/my music/a.mp3"}},
      {{"MODE=A;FILENAME=/m/a.mp3 /m/b.mp3;"}, "A", {"/m/a.mp3", "/m/b.mp3"}},
      // another mode word: the whole line is taken for paths, which names no usable file
      {{"MODE=C;FILENAME=/m/a.mp3;"}, "A", {"MODE=C;FILENAME=/m/a.mp3;"}},
      {{}, "A", {}},
      {{"MODE=B;"}, "B", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u'|').toStdString());
    const qrv::changer::StartLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.mode, c.mode);
    EXPECT_EQ(line.files, c.files);
  }
}

}  // namespace
