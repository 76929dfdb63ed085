// Tests of the library loader: the file names it knows are the libraries the build stages, and a
// library named by one of them is loaded with all of its routines bound, or with none.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/loader/LibraryFiles.h"
#include "platform/loader/NamedLibrary.h"
#include "support/TestPaths.h"

namespace qrv::loader {
namespace {

const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");

// The SSTP sender's two routines: a small library with no dependencies of its own.
struct SstpRoutines {
  int (*version)() = nullptr;
  int (*send)(const char*, const char*, int) = nullptr;
};

void BindBoth(RoutineBinder& bind, SstpRoutines& r) {
  bind("MST_VER", r.version);
  bind("mainsstp", r.send);
}

int Sentinel() { return -7; }

// A name the build does not give (a changed OUTPUT_NAME) would leave that library unfound at run
// time; every name must be a staged file that loads as a library.
TEST(LibraryFiles, NameEveryStagedLibrary) {
  for (const char* file :
       {kAudioLibraryFile, kMediaLibraryFile, kMidiLibraryFile, kMp3LibraryFile, kHelperLibraryFile,
        kSstpLibraryFile, kWmaLibraryFile, kTagLibraryFile}) {
    EXPECT_TRUE(QFileInfo(kStage + QLatin1String(file)).isFile()) << file;
    EXPECT_TRUE(NamedLibrary(file).Load(kStage)) << file;
  }
}

TEST(NamedLibrary, BindsEveryRoutineOfTheLibraryInTheFolder) {
  NamedLibrary library(kSstpLibraryFile);
  SstpRoutines r;
  ASSERT_TRUE(library.Load(kStage, r, BindBoth));
  ASSERT_NE(r.version, nullptr);
  EXPECT_NE(r.send, nullptr);
  EXPECT_EQ(r.version(), 1000);
}

// A routine the library lacks, a folder without the file and a file that is no library: each is
// refused, and the caller's routines stay as they were (none half bound).
TEST(NamedLibrary, BindsNothingWhenTheFileOrARoutineIsMissing) {
  QTemporaryDir empty;
  QTemporaryDir junk;
  QFile bad(junk.filePath(QLatin1String(kSstpLibraryFile)));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly) && bad.write("not a library") > 0);
  bad.close();
  const auto withMissing = [](RoutineBinder& bind, SstpRoutines& r) {
    BindBoth(bind, r);
    int (*absent)() = nullptr;
    bind("MST_NO_SUCH_ROUTINE", absent);
  };
  const struct {
    const char* what;
    QString folder;
    bool missingRoutine;
  } cases[] = {
      {"routine missing", kStage, true},
      {"file missing", empty.path() + QLatin1Char('/'), false},
      {"no library", junk.path() + QLatin1Char('/'), false},
  };
  for (const auto& c : cases) {
    NamedLibrary library(kSstpLibraryFile);
    SstpRoutines r;
    r.version = Sentinel;
    const bool loaded = c.missingRoutine ? library.Load(c.folder, r, withMissing)
                                         : library.Load(c.folder, r, BindBoth);
    EXPECT_FALSE(loaded) << c.what;
    EXPECT_EQ(r.version, &Sentinel) << c.what;
    EXPECT_EQ(r.send, nullptr) << c.what;
    if (!c.missingRoutine) {
      EXPECT_FALSE(NamedLibrary(kSstpLibraryFile).Load(c.folder)) << c.what;
    }
  }
}

}  // namespace
}  // namespace qrv::loader
