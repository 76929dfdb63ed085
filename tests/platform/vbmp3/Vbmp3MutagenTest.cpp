// Tags written by mutagen, the tagging library of many players and tools, in every encoding it
// writes for versions 2.3 and 2.4, read back through the library's information record.
#include <QFile>
#include <QProcess>

#include "platform/id3/Id3v2.h"
#include "platform/text/CodePage.h"
#include "platform/text/Cp932Field.h"
#include "support/vbmp3/Vbmp3Fixture.h"

namespace qrv::test {
namespace {

// Debian's python3-mutagen is for Debian's own interpreter, not one earlier on the PATH.
constexpr char kPython[] = "/usr/bin/python3";

bool MutagenInstalled() {
  QProcess probe;
  probe.start(QString::fromLatin1(kPython), {"-c", "import mutagen"});
  return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
         probe.exitCode() == 0;
}

// Tags `path` with mutagen; the error output when it failed.
QString MutagenTag(const QString& path, int version, int encoding, const QStringList& texts) {
  QProcess writer;
  writer.start(QString::fromLatin1(kPython),
               QStringList{QStringLiteral(QRV_MUTAGEN_TAG), path, QString::number(version),
                           QString::number(encoding)} +
                   texts);
  if (!writer.waitForFinished(30000)) return QStringLiteral("mutagen did not finish");
  if (writer.exitStatus() != QProcess::NormalExit || writer.exitCode() != 0)
    return QString::fromUtf8(writer.readAllStandardError());
  return {};
}

TEST_F(Vbmp3Test, TagsWrittenByMutagenReadBackInEveryEncoding) {
  if (!MutagenInstalled())
    GTEST_SKIP() << "python3-mutagen is not installed for " << kPython
                 << " (apt-get install python3-mutagen)";
  const QString latin1 = QStringLiteral("V2 Title é");
  const QString unicode = QStringLiteral("V2 Title é 夏の歌 😀");
  for (int version : {3, 4}) {
    for (int encoding : {0, 1, 2, 3}) {  // mutagen writes 2 and 3 as 1 in version 2.3
      SCOPED_TRACE(testing::Message() << "2." << version << ", encoding " << encoding);
      const QString title = encoding == 0 ? latin1 : unicode;
      const QString path = temp("mutagen.mp3");
      QFile::remove(path);
      ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(Mp3Fixture("silence.mp3")), path));
      const QString error = MutagenTag(path, version, encoding, {title, "Artist A", "Artist B"});
      ASSERT_TRUE(error.isEmpty()) << error.toStdString();

      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const auto texts = id3::Id3v2ReadFrom(file);
      ASSERT_TRUE(texts.has_value());
      EXPECT_EQ(texts->major, version);
      EXPECT_EQ(texts->title.value_or("(none)").toStdString(), title.toStdString());
      // mutagen joins several values with "/" in 2.3 and separates them with NULs in 2.4
      EXPECT_EQ(texts->artist.value_or("(none)").toStdString(),
                version == 3 ? "Artist A/Artist B" : "Artist A / Artist B");

      Vbmp3InfoRecord info{};
      ASSERT_EQ(vbmp3_open(QFile::encodeName(path).constData(), &info), 1);
      EXPECT_EQ(QByteArray(info.title), text::ToCp932Field(title, 127));
      EXPECT_EQ(text::FromCp932(info.title).toStdString(),
                encoding == 0 ? "V2 Title e" : "V2 Title e 夏の歌 ?");
      EXPECT_EQ(info.totalSeconds, 2);
    }
  }
}

}  // namespace
}  // namespace qrv::test
