// The mode badge: record search, run codes, the row colours, the 41-row limit, the small
// analyzer styles and the staged badge file itself.
#include <gtest/gtest.h>

#include <QFile>

#include "PanelFixture.h"
#include "player/display/PSetAc256.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace qrv::display {
namespace {

using test::At;

// The analyzer table is set to the index table, so Painted can check every painted pixel of row y
// against qRgb(6 * y, 0, 255).
class Badge : public test::PanelFixture {
 protected:
  Badge() { panel.analyzerTable = test::IndexTable(); }

  // Writes the data as qrvp152.dat in the temporary home and draws the record for `name`. The
  // result is empty on success and holds a message otherwise. The default kind reads the file,
  // unlike 15 below.
  std::optional<QString> Draw(const QByteArray& data, const QString& name, std::int32_t kind = 30) {
    const QString path = home.write(QStringLiteral("qrvp152.dat"), data);
    return PSetAc256::BadgeDraw(path, name, *boxes[player::Control::PM], panel.Tensou().p2.Image(),
                                kind, panel.analyzerTable);
  }

  // The painted pixels of PM as rows of '#' (a table colour) and '.' (the face).
  std::vector<std::string> Painted() {
    // Trailing face pixels are cut from each row and empty rows from the end, so expected rows run
    // only up to the last painted pixel.
    std::vector<std::string> rows;
    for (int y = 0; y < boxes[player::Control::PM]->height(); ++y) {
      std::string row;
      for (int x = 0; x < boxes[player::Control::PM]->width(); ++x) {
        const bool face = ShowsFaceAt(*boxes[player::Control::PM], x, y);
        if (!face) {
          // A painted pixel with the wrong row colour fails here even when the shape is right.
          EXPECT_EQ(At(*boxes[player::Control::PM], x, y), qRgb(6 * y, 0, 255)) << x << "," << y;
        }
        row += face ? '.' : '#';
      }
      while (!row.empty() && row.back() == '.') row.pop_back();
      rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  test::TempHome home;
};

using Rows = std::vector<std::string>;

TEST_F(Badge, TwoRowsInTheirTableEntries) {
  EXPECT_FALSE(Draw(QByteArray("MP3\x01\x05\x03\x01\x05"
                               "EOP",
                               11),
                    "MP3"));
  EXPECT_EQ(Painted(), Rows({"#####", "#####"}));
}

TEST_F(Badge, SkipsSixteenBitZerosAndFindsLaterRecords) {
  const QByteArray data = QByteArray(
                              "LOD\x01\x01"
                              "EOP",
                              8) +
                          QByteArray(
                              "CDA\x02\x02\x00\x01\x14\x00\x03\x01\x01"
                              "EOP",
                              15);
  // The search passes over the LOD record to reach the CDA one. The expected rows show drawing can
  // start past the left edge, leaving two face columns.
  EXPECT_FALSE(Draw(data, "CDA"));
  EXPECT_EQ(Painted(), Rows({".." + std::string(20, '#'), "#"}));
}

// The 50-pixel-high box has room for all 45 one-pixel rows, so the 41 that appear show the limit
// lies in the drawing, not the box.
TEST_F(Badge, OnlyRowsZeroToFortyAreDrawn) {
  QByteArray stream("AVI");
  for (int row = 0; row < 45; ++row) stream += QByteArray("\x01\x01\x03", 3);
  stream += "EOP";
  boxes[player::Control::PM]->SizeSet(QSize(100, 50));
  panel.PanelReset();
  EXPECT_FALSE(Draw(stream, "AVI"));
  EXPECT_EQ(Painted(), Rows(41, "#"));
}

TEST_F(Badge, MissingNameOrSmallStyleLeavesTheFace) {
  boxes[player::Control::PM]->Image().fill(qRgb(0, 0, 0));
  EXPECT_FALSE(Draw(QByteArray("MP3\x01\x05"
                               "EOP",
                               8),
                    "WAV"));
  EXPECT_EQ(Painted(), Rows());
  boxes[player::Control::PM]->Image().fill(qRgb(0, 0, 0));
  // a small analyzer style does not even read the file
  EXPECT_FALSE(PSetAc256::BadgeDraw(home.file("none.dat"), "MP3", *boxes[player::Control::PM],
                                    panel.Tensou().p2.Image(), 15, panel.analyzerTable));
  EXPECT_EQ(Painted(), Rows());
}

TEST_F(Badge, MissingFileIsReported) {
  // A missing file gives a fixed not-found line, a CR LF and the path, and paints nothing.
  EXPECT_EQ(PSetAc256::BadgeDraw(home.file("none.dat"), "MP3", *boxes[player::Control::PM],
                                 panel.Tensou().p2.Image(), 30, panel.analyzerTable),
            QStringLiteral("ファイルが見つかりません。\r\n") + home.file("none.dat"));
  EXPECT_EQ(Painted(), Rows());
}

TEST_F(Badge, StagedFileHoldsEightDistinctLegibleBadges) {
  QFile file(QStringLiteral(QRV_TEST_DATA "/../../assets/stage/qrvp152.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  // A 41-row box holds every row the limit allows, so the box cuts nothing off a badge.
  boxes[player::Control::PM]->SizeSet(QSize(100, 41));
  panel.PanelReset();
  // Holds each badge's rows so that every later name is compared with all the earlier ones.
  std::vector<Rows> seen;
  for (const char* name : {"LOD", "MP3", "MID", "WAV", "AVI", "WMA", "CDA", "AUD"}) {
    EXPECT_FALSE(Draw(data, QString::fromLatin1(name)));
    const Rows rows = Painted();
    EXPECT_GE(rows.size(), 20u) << name;
    EXPECT_LE(rows.size(), 37u) << name;  // fits the 37-pixel box of the twips styles
    for (const std::string& row : rows) EXPECT_LE(row.size(), 100u) << name;
    for (const Rows& other : seen) EXPECT_NE(rows, other) << name;
    seen.push_back(rows);
  }
  // drawing one badge after another leaves nothing of the first
  Draw(data, "MP3");
  Draw(data, "AUD");
  // AUD was the last name in the loop, so seen.back() is its picture alone.
  EXPECT_EQ(Painted(), seen.back());
}

}  // namespace
}  // namespace qrv::display
