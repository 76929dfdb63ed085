// Files the main window needs in a test's program folder: the badge file from the assets.
#pragma once

#include <QFile>

#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace qrv::test {

// The staged badge file "qrvp152.dat" as the assets hold it.
inline QString BadgeFileSource() {
  return QStringLiteral(QRV_TEST_DATA "/../../assets/stage/qrvp152.dat");
}

// Copies the badge file into the program folder, so the main window's build can draw "LOD".
inline void BadgeFileProvide(const TempHome& home) {
  QFile source(BadgeFileSource());
  if (source.open(QIODevice::ReadOnly)) home.write(QStringLiteral("qrvp152.dat"), source.readAll());
}

}  // namespace qrv::test
