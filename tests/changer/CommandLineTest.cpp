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
      // MP3 files without a mode: each argument names one file as it is, whatever it holds
      {{"/m/a.mp3", "/m/b.mp3"}, "A", {"/m/a.mp3", "/m/b.mp3"}},
      {{"/m/a.mp3 /m/b.mp3"}, "A", {"/m/a.mp3 /m/b.mp3"}},
      {{"/m/my music/a b.mp3", "", " c.mp3 "}, "A", {"/m/my music/a b.mp3", " c.mp3 "}},
      {{"/m/a;b.mp3", "/m/x MODE=B;FILENAME=/m/y.wav;"},
       "A",
       {"/m/a;b.mp3", "/m/x MODE=B;FILENAME=/m/y.wav;"}},
      {{"/m/\"q\".mp3"}, "A", {"/m/\"q\".mp3"}},
      {{"\"/m/My Music/A.mp3\""}, "A", {"/m/My Music/A.mp3"}},  // one quoted value
      // the tools menu's line, however the shell cut it
      {{"MODE=B;FILENAME=/m/my music/a.wav;"}, "B", {"/m/my music/a.wav"}},
      {{"mode=A;filename=/m/my", "music/a.mp3;"}, "A", {"/m/my music/a.mp3"}},
      {{"MODE=A;FILENAME=/m/a.mp3 /m/b.mp3;"}, "A", {"/m/a.mp3", "/m/b.mp3"}},
      {{"MODE=A;FILENAME=\"/m/a.mp3 /m/b;.mp3\";"}, "A", {"/m/a.mp3 /m/b;.mp3"}},
      {{"MODE=B;FILENAME=\"\";"}, "B", {}},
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
