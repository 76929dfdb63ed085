// The fonts the setup installs and the package depends on or recommends draw Japanese, Korean and
// Chinese names in the face's font as real glyphs: none falls back to the empty box.
#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

#include "player/skin/FontSubstitutes.h"

namespace qrv::test {
namespace {

// The glyphs of `text` laid out in `font`, as "family:index" for each glyph Qt chose.
QStringList GlyphsOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList glyphs;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (quint32 index : run.glyphIndexes())
      glyphs << QStringLiteral("%1:%2").arg(run.rawFont().familyName()).arg(index);
  return glyphs;
}

TEST(FontCoverage, TitlesInJapaneseKoreanAndChineseHaveGlyphsInTheFacesFont) {
  player::FontSubstitutesInstall();
  // the face's default font, as the settings name it
  const QFont face(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  const struct {
    const char* language;
    const char* text;
  } titles[] = {
      {"Japanese", "夜明けの歌"},
      {"Korean", "새벽의 노래"},
      {"Simplified Chinese", "这首歌"},
      {"Traditional Chinese", "黎明之歌曲"},
  };
  for (const auto& title : titles) {
    const QString text = QString::fromUtf8(title.text);
    const QStringList glyphs = GlyphsOf(text, face);
    SCOPED_TRACE(testing::Message() << title.language << ": " << glyphs.join(' ').toStdString());
    ASSERT_FALSE(glyphs.isEmpty());
    const auto boxes = std::count_if(glyphs.begin(), glyphs.end(), [](const QString& glyph) {
      return glyph.endsWith(QLatin1String(":0"));  // glyph 0 is the font's empty box
    });
    EXPECT_EQ(boxes, 0);
  }
}

}  // namespace
}  // namespace qrv::test
