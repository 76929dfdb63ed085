// A small main window for panel tests: a patterned face picture, the panel boxes at their
// built-in places and a panel over its own settings record and skin layout.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/ANIMESYON.h"
#include "player/skin/BuiltInLayout.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::test {

// The face colour at (x, y): every pixel differs from its neighbours, none is black.
inline QRgb FaceColor(int x, int y) { return qRgb(40 + x % 200, 30 + y, 90); }

// The table whose entry k is (k, 0, 255): a row's colour names its table index.
inline display::ColorTable IndexTable() {
  display::ColorTable table{};
  for (int k = 0; k < 256; ++k) table[static_cast<std::size_t>(k)] = forms::Rgb(k, 0, 255);
  return table;
}

// Pixel colour (opaque).
inline QRgb At(const forms::PictureBox& box, int x, int y) {
  return box.Image().pixel(x, y) | 0xFF000000u;
}

class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture() : panel(settings, skin) {
    QImage face(player::layout::kFaceWidth, player::layout::kFaceHeight, QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
      for (int x = 0; x < face.width(); ++x) face.setPixel(x, y, FaceColor(x, y));
    }
    boxes[player::Control::Picture1] = Box(face.rect());
    boxes[player::Control::Picture1]->PictureSet(face);
    boxes[player::Control::p2] = Box(player::Control::p2);
    boxes[player::Control::p2]->hide();
    boxes[player::Control::Ptime] = Box(player::Control::Ptime);
    boxes[player::Control::PAllselect] = Box(player::Control::PAllselect);
    boxes[player::Control::Pselect] = Box(player::Control::Pselect);
    boxes[player::Control::PTRC1] = Box(player::Control::PTRC1);
    boxes[player::Control::PTRC2] = Box(player::Control::PTRC2);
    boxes[player::Control::jyou] = Box(QRect(146, 17, 10, 7));
    boxes[player::Control::Pic] = Box(player::Control::Pic);
    boxes[player::Control::PM] = Box(player::Control::PM);
    mojil = new QLabel(&window);
    mojil->hide();
    mojil->setFont(Font());
    boxes.MOJIL = mojil;
    settings.textColor = forms::Rgb(200, 220, 255);
    settings.titleInterval = 300;
    settings.titleMode = 1;
    panel.BoxesSet(boxes);
    panel.Tensou().FontSet(Font());
    panel.infoTable = IndexTable();
    panel.PanelReset();
  }

  static QFont Font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
  }

  forms::PictureBox* Box(player::Control control) {
    const player::layout::ControlRow& place = player::layout::Row(control);
    return Box(QRect(place.left, place.top, place.width, place.height));
  }
  forms::PictureBox* Box(const QRect& rect) {
    auto* box = new forms::PictureBox(&window);
    box->Place(rect);
    box->setFont(Font());
    return box;
  }

  // Lets the running column reveals sweep to their end on their timer.
  void RevealsEnd() {
    QElapsedTimer clock;
    clock.start();
    while (panel.Reveals().Running() && clock.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_FALSE(panel.Reveals().Running());
  }

  // Where `box` differs from the face behind it.
  static bool ShowsFaceAt(const forms::PictureBox& box, int x, int y) {
    return At(box, x, y) == FaceColor(box.x() + x, box.y() + y);
  }

  QWidget window;
  player::SettingsRecord settings;
  player::SkinLayout skin;
  display::FaceBoxes boxes;
  QLabel* mojil = nullptr;
  display::ANIMESYON panel;
};

}  // namespace qrv::test
