// A copy of the staged program in a temporary program folder of its own, started as a process
// with the offscreen platform, the silent audio driver and its own runtime folder.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace qrv::test {

inline const QString kStage = QStringLiteral(QRV_STAGE_DIR "/");

// Copies the program and the staged files it uses, except those in `without`, so the copy finds
// its libraries only there.
inline void StagedCopyMake(const TempHome& home, const QStringList& without) {
  for (const char* name : {"qrvplay", "libqrvaudio.so", "libvbmp3.so", "libqrvd.so",
                           "libqrvmedia.so", "libqrvmidi.so", "qrvp152.dat"}) {
    const QString file = QString::fromLatin1(name);
    if (without.contains(file)) continue;
    ASSERT_TRUE(QFile::copy(kStage + file, home.file(file))) << name;
  }
  QFile::setPermissions(home.file(QStringLiteral("qrvplay")),
                        QFile::permissions(kStage + QStringLiteral("qrvplay")));
}

// Starts the copy in `home` with `arguments`; false when it could not be started.
inline bool StagedCopyStart(QProcess& process, const TempHome& home, const QTemporaryDir& runtime,
                            const QStringList& arguments) {
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QRVPLAY_HOME"), home.path());
  env.remove(QStringLiteral("QRVPLAY_PROGRAM_DIR"));  // the copy finds its own files beside it
  process.setProcessEnvironment(env);
  process.start(home.file(QStringLiteral("qrvplay")), arguments);
  return process.waitForStarted();
}

}  // namespace qrv::test
