// The mode badge: finds a named record in the badge data and paints its run-length rows.
#include "player/display/PSetAc256.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/Messages.h"
#include "player/display/PanelPixels.h"

namespace qrv::display::PSetAc256 {
namespace {

constexpr int kLastRow = 40;                     // pictures have rows 0 to 40
constexpr int kRowTableStep = 6;                 // row y takes analyzer table entry 6 * y
constexpr std::int32_t kSmallestBadgeKind = 28;  // smaller analyzer styles show no badge

enum Code : unsigned char { kPaint = 1, kSkip = 2, kNextRow = 3 };

bool EndMarkAt(const QByteArray& data, qsizetype p) {
  return p + 3 <= data.size() && data[p] == 'E' && data[p + 1] == 'O' && data[p + 2] == 'P';
}

// Position of the first code of the record `name`, or -1. The window moves by where its third
// byte occurs in the name, which finds every name of three different characters.
qsizetype RecordFind(const QByteArray& data, const QByteArray& name) {
  if (name.size() != 3) return -1;
  qsizetype p = 0;
  while (p + 3 <= data.size()) {
    if (data[p] == name[0] && data[p + 1] == name[1] && data[p + 2] == name[2]) return p + 3;
    if (data[p + 2] == name[0]) {
      p += 2;
    } else if (data[p + 2] == name[1]) {
      p += 1;
    } else {
      p += 3;
    }
  }
  return -1;
}

void RunPaint(QImage& image, int x, int y, int n, QRgb color) {
  for (int i = 0; i < n; ++i) {
    if (image.valid(x + i, y)) image.setPixel(x + i, y, color | 0xFF000000u);
  }
}

}  // namespace

void BadgeDecode(const QByteArray& data, const QString& name, QImage& image,
                 const ColorTable& analyzerTable) {
  qsizetype p = RecordFind(data, name.toLatin1());
  if (p < 0) return;
  int x = 0;
  int y = 0;
  const auto byteAt = [&data](qsizetype at) { return static_cast<unsigned char>(data[at]); };
  while (p < data.size() && y <= kLastRow && !EndMarkAt(data, p)) {
    const unsigned char code = byteAt(p++);
    if ((code == kPaint || code == kSkip) && p < data.size()) {
      const int n = byteAt(p++);
      if (code == kPaint) {
        const auto entry = analyzerTable[static_cast<std::size_t>(kRowTableStep * y)];
        RunPaint(image, x, y, n, forms::FromColorRef(entry));
      }
      x += n;
    } else if (code == kNextRow) {
      ++y;
      x = 0;
    }
  }
}

std::optional<QString> BadgeDraw(const QString& path, const QString& name, forms::PictureBox& PM,
                                 const QImage& cleanFace, std::int32_t analyzerKind,
                                 const ColorTable& analyzerTable) {
  PM.Cls();
  const QPoint at = detail::FacePos(PM);
  forms::BitBlt(PM.Image(), 0, 0, PM.width(), PM.height(), cleanFace, at.x(), at.y(),
                forms::RasterOp::SrcCopy);
  if (analyzerKind < kSmallestBadgeKind) {
    PM.Refresh();
    return std::nullopt;
  }
  QCoreApplication::processEvents();
  QFile file(path);
  if (!file.exists()) {
    PM.Refresh();
    return player::Messages::FileMissing(path);
  }
  if (!file.open(QIODevice::ReadOnly)) {
    PM.Refresh();
    return player::Messages::FileUnreadable(path);
  }
  const QByteArray data = file.readAll();
  file.close();
  BadgeDecode(data, name, PM.Image(), analyzerTable);
  PM.Refresh();
  return std::nullopt;
}

}  // namespace qrv::display::PSetAc256
