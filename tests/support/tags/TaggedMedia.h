// Short generated sound files of many kinds, tagged as ffmpeg -metadata and mutagen write tags.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include "support/TestPaths.h"

namespace qrv::test {

// Debian's python3-mutagen is for Debian's own interpreter, not one earlier on the PATH.
inline constexpr char kSystemPython[] = "/usr/bin/python3";

// Runs `program` with `arguments`; the error output (or a reason) when it failed, else empty.
inline QString ToolRun(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(60000)) return program + QStringLiteral(" did not finish");
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return program + QStringLiteral(": ") +
           QString::fromUtf8(tool.readAllStandardError().right(2000));
  return {};
}

// `seconds` of a 440 Hz tone in `path`, its kind by its ending, with ffmpeg's encoder for it and
// `metadata` ("key=value" each) written as ffmpeg writes tags. Empty on success, else why not.
inline QString FfmpegTone(const QString& path, const QStringList& metadata = {},
                          const QStringList& extra = {}, double seconds = 1.0) {
  QStringList arguments{
      QStringLiteral("-nostdin"),
      QStringLiteral("-v"),
      QStringLiteral("error"),
      QStringLiteral("-y"),
      QStringLiteral("-f"),
      QStringLiteral("lavfi"),
      QStringLiteral("-i"),
      QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)};
  const QString ending = QFileInfo(path).suffix().toLower();
  if (ending == u"ogg") arguments << QStringLiteral("-c:a") << QStringLiteral("libvorbis");
  if (ending == u"opus") arguments << QStringLiteral("-c:a") << QStringLiteral("libopus");
  for (const QString& pair : metadata) arguments << QStringLiteral("-metadata") << pair;
  arguments << extra << path;
  return ToolRun(QStringLiteral("ffmpeg"), arguments);
}

// Tags `path` with mutagen_tags.py (its arguments after the file name); empty on success.
inline QString MutagenTags(const QString& path, const QStringList& arguments = {}) {
  return ToolRun(QString::fromLatin1(kSystemPython),
                 QStringList{QStringLiteral(QRV_MUTAGEN_TAGS), path} + arguments);
}

inline bool MutagenInstalled() {
  return ToolRun(QString::fromLatin1(kSystemPython),
                 {QStringLiteral("-c"), QStringLiteral("import mutagen")})
      .isEmpty();
}

}  // namespace qrv::test
