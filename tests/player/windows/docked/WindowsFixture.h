// The play-list and lyrics windows on a fresh player's owners, with the pictures and colour
// checks their tests share.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/PlayerContext.h"
#include "player/windows/docked/sKasi.h"
#include "player/windows/docked/sList.h"
#include "support/MouseSend.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

// Texts read as texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace qrv::test {

// A picture of `size` in `fill` with its top-left pixel in the key colour, saved as a BMP.
inline QString PictureWrite(const TempHome& home, const QString& name, QSize size, QRgb fill,
                            QRgb key = qRgb(255, 0, 255)) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(fill);
  picture.setPixel(0, 0, key);
  const QString path = home.file(name);
  EXPECT_TRUE(picture.save(path, "BMP"));
  return path;
}

// Pixels whose strongest channel is red, green or blue by a clear margin.
enum class Hue { Red, Green, Blue };
inline int HueCount(const QImage& image, const QRect& rect, Hue hue) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      const bool match = hue == Hue::Red     ? r > g + 60 && r > b + 60
                         : hue == Hue::Green ? g > r + 60 && g > b + 60
                                             : b > r + 60 && b > g + 60;
      count += match ? 1 : 0;
    }
  }
  return count;
}

class WindowsTest : public ::testing::Test {
 protected:
  player::WindowLinks Links() {
    return {context.settings.record, context.skin, context.fileList,
            context.playback,        &main,        [this] { ++docked; }};
  }
  player::sList& List() {
    list =
        std::make_unique<player::sList>(Links(), [this](std::int32_t n) { played.push_back(n); });
    return *list;
  }
  player::sKasi& Lyrics() {
    lyrics = std::make_unique<player::sKasi>(Links(), context.lyrics, [this](auto& lines) {
      lines = mp3Lines;
      return mp3Result;
    });
    return *lyrics;
  }
  // Play-list entries 1 to `count`, the play list mode on.
  void Entries(int count) {
    for (int n = 1; n <= count; ++n)
      context.fileList.FileSet(1, QStringLiteral("/music/track%1.wav").arg(n), 0);
    context.playback.playMode = 1;
    context.playback.entryNumber = 1;
  }
  // A skin look with a picture of `size` whose text area is `area`.
  void SkinLook(int index, QSize size, QRect area, std::int32_t color1, std::int32_t color2) {
    player::DockLook& look = context.skin.dockLooks[static_cast<std::size_t>(index)];
    look.picturePath =
        PictureWrite(home, QStringLiteral("look%1.bmp").arg(index), size, qRgb(0, 0, 0));
    look.pictureState = player::kDockSkinPicture;
    look.textArea = {area.top(), area.left(), area.width(), area.height()};
    look.textColor = color1;
    look.secondColor = color2;
    look.fontSize = 9;
  }

  TempHome home;
  ScriptedMessages messages;
  player::PlayerContext context;
  QWidget main;  // stands for the main window
  int docked = 0;
  std::vector<std::int32_t> played;
  mediakm::LyricsLines mp3Lines;
  std::int32_t mp3Result = 0;
  std::unique_ptr<player::sList> list;
  std::unique_ptr<player::sKasi> lyrics;
};

}  // namespace qrv::test
