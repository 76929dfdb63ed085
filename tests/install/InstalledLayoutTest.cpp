// `cmake --install` puts every staged program, library and data file in its place under the
// prefix, with RUNPATHs relative to $ORIGIN, and the desktop files where desktops look for them.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "install/InstalledTree.h"

namespace qrv::test {
namespace {

class InstalledLayout : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tree().ok()) << tree().log().toStdString(); }
  static const InstalledTree& tree() { return InstalledTree::Get(); }
};

// The staged ELF files directly in the program folder: the programs, or the libraries.
QStringList StagedElfFiles(bool libraries) {
  QStringList names;
  for (const QString& name : FileNames(kStageDir))
    if (IsElf(kStageDir + "/" + name) && name.endsWith(QLatin1String(".so")) == libraries)
      names << name;
  return names;
}

TEST_F(InstalledLayout, ProgramsInBinLibrariesInLibQrvplayDataInShareQrvplay) {
  const QStringList programs = StagedElfFiles(false);
  const QStringList libraries = StagedElfFiles(true);
  EXPECT_TRUE(programs.contains("qrvplay") && programs.contains("tagsmith") &&
              programs.contains("QRChanger"))
      << programs.join(' ').toStdString();
  EXPECT_TRUE(libraries.contains("libqrvd.so") && libraries.contains("libvbmp3.so"))
      << libraries.join(' ').toStdString();
  EXPECT_EQ(FileNames(tree().usr("bin")), programs);
  EXPECT_EQ(FileNames(tree().usr("lib/qrvplay")), libraries);
  for (const QString& program : programs)
    EXPECT_TRUE(QFileInfo(tree().usr("bin/" + program)).isExecutable()) << program.toStdString();
  // the data files are exactly what is staged from the assets, byte for byte
  const QString assets = kSourceDir + "/assets/stage";
  const QStringList data = FilesBelow(assets);
  ASSERT_TRUE(data.contains("qrvp152.dat") && data.contains("qrvmsg.ini"));
  EXPECT_EQ(FilesBelow(tree().usr("share/qrvplay")), data);
  for (const QString& file : data) {
    QFile staged(assets + "/" + file);
    QFile installed(tree().usr("share/qrvplay/" + file));
    ASSERT_TRUE(staged.open(QIODevice::ReadOnly) && installed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(staged.readAll() == installed.readAll()) << file.toStdString();
  }
  // nothing else lands under lib/
  EXPECT_EQ(QDir(tree().usr("lib")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"qrvplay"});
}

// The RUNPATH and RPATH entries of an ELF file, as readelf shows them.
struct RunPaths {
  QStringList runpath;
  QStringList rpath;
};

RunPaths ReadRunPaths(const QString& file) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
  readelf.waitForFinished(30000);
  RunPaths paths;
  static const QRegularExpression kEntry(QStringLiteral(R"(\((RUNPATH|RPATH)\).*\[(.*)\])"));
  for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split('\n')) {
    const QRegularExpressionMatch m = kEntry.match(line);
    if (!m.hasMatch()) continue;
    (m.captured(1) == QLatin1String("RUNPATH") ? paths.runpath : paths.rpath) =
        m.captured(2).split(':');  // an empty entry stays, as the loader keeps it
  }
  return paths;
}

TEST_F(InstalledLayout, EveryInstalledElfFindsOurLibrariesThroughAnOriginRelativeRunpath) {
  const QString libraryFolder = QDir(tree().usr("lib/qrvplay")).canonicalPath();
  const struct {
    const char* folder;
    const char* expected;  // the one RUNPATH entry
  } places[] = {{"bin", "$ORIGIN/../lib/qrvplay"}, {"lib/qrvplay", "$ORIGIN"}};
  int checked = 0;
  for (const auto& place : places) {
    const QString folder = tree().usr(QString::fromLatin1(place.folder));
    for (const QString& name : FileNames(folder)) {
      SCOPED_TRACE(name.toStdString());
      const QString file = folder + "/" + name;
      ASSERT_TRUE(IsElf(file));
      const RunPaths paths = ReadRunPaths(file);
      EXPECT_TRUE(paths.rpath.isEmpty()) << paths.rpath.join(':').toStdString();
      ASSERT_EQ(paths.runpath, QStringList{QString::fromLatin1(place.expected)});
      // never a path of the build machine; and it leads to the installed libraries
      const QString entry = paths.runpath.first();
      EXPECT_FALSE(entry.contains(kBuildDir) || entry.contains(kSourceDir));
      QString resolved = entry;
      resolved.replace(QLatin1String("$ORIGIN"), folder);
      EXPECT_EQ(QDir(resolved).canonicalPath(), libraryFolder);
      ++checked;
    }
  }
  EXPECT_GE(checked, 5);
}

TEST_F(InstalledLayout, DesktopEntriesIconsMetainfoAndFileTypesInTheirStandardPlaces) {
  for (const char* file :
       {"applications/qrvplay.desktop", "applications/tagsmith.desktop",
        "applications/QRChanger.desktop", "icons/hicolor/scalable/apps/qrvplay.svg",
        "metainfo/org.example.qrvplay.metainfo.xml", "mime/packages/qrvplay.xml"})
    EXPECT_TRUE(QFileInfo(tree().usr("share/") + QString::fromLatin1(file)).isFile()) << file;
  // each picture of the icon theme has the size of its folder
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString icon =
        tree().usr(QStringLiteral("share/icons/hicolor/%1x%1/apps/qrvplay.png").arg(size));
    const QImage image(icon);
    EXPECT_EQ(image.size(), QSize(size, size)) << icon.toStdString();
    EXPECT_TRUE(image.hasAlphaChannel()) << icon.toStdString();
  }
  // the description's desktop entry and icon are found in the installed tree
  QProcess appstream;
  appstream.setProcessChannelMode(QProcess::MergedChannels);
  appstream.start(QStringLiteral("appstreamcli"),
                  {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), tree().root()});
  ASSERT_TRUE(appstream.waitForFinished(60000)) << "appstreamcli (package appstream) is missing";
  EXPECT_EQ(appstream.exitCode(), 0) << appstream.readAll().toStdString();
}

}  // namespace
}  // namespace qrv::test
