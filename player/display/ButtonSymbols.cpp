// Symbol shapes of the skin buttons, their eight drawing styles, the colour variants and the
// seek-bar marker.
#include <QLabel>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/PanelPixels.h"
#include "player/display/SkinButtons.h"

namespace qrv::display {
namespace {

using forms::PictureBox;

// The cells of a symbol: position -> true for an edge cell, false for an inside cell. A cell
// belongs to a symbol once; a later part of the shape decides its kind.
using Cells = std::map<std::pair<int, int>, bool>;

// Play triangle of size s with its point to the right, rows 0..s, row y covering w(y) + 1
// cells; `mirror` draws it pointing left, counted from column s leftwards.
void TriangleAdd(Cells& cells, int s, int left, bool mirror) {
  const int half = s / 2;
  for (int y = 0; y <= s; ++y) {
    const int w = half - std::abs(y - half);
    for (int x = 0; x <= w; ++x) {
      const int column = mirror ? s - x : left + x;
      cells[{column, y}] = x == 0 || x == w;
    }
  }
}

// A filled rectangle whose border cells are edges.
void BoxAdd(Cells& cells, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      cells[{x, y}] = x == left || x == right || y == top || y == bottom;
    }
  }
}

Cells SymbolCells(Symbol symbol, int s) {
  Cells cells;
  const int half = s / 2;
  switch (symbol) {
    case Symbol::Play:
      TriangleAdd(cells, s, 0, false);
      break;
    case Symbol::Stop:
      BoxAdd(cells, 0, 0, s - 1, s - 1);
      break;
    case Symbol::Pause:
      BoxAdd(cells, 0, 0, half, s - 1);
      BoxAdd(cells, half + 3, 0, s + 3, s - 1);
      break;
    case Symbol::FastForward:
      TriangleAdd(cells, s, 0, false);
      TriangleAdd(cells, s, half, false);
      break;
    case Symbol::Rewind:  // fast forward mirrored, counted from column s leftwards
      for (const auto& [cell, edge] : SymbolCells(Symbol::FastForward, s)) {
        cells[{s - cell.first, cell.second}] = edge;
      }
      break;
    case Symbol::SkipForward:
      TriangleAdd(cells, s, 0, false);
      BoxAdd(cells, half, 0, s - 1, s);
      break;
    case Symbol::SkipBack:
      BoxAdd(cells, 0, 0, half - 1, s);
      TriangleAdd(cells, s, 0, true);
      break;
    case Symbol::Menu:
      BoxAdd(cells, 0, 0, detail::RoundHalfEven(1.5 * s), s);
      break;
    case Symbol::Minimise:
      BoxAdd(cells, 0, 0, 8, 8);
      for (int y = 0; y <= 8; ++y) cells[{5, y}] = true;
      break;
    case Symbol::Close:
      BoxAdd(cells, 0, 0, 8, 8);
      for (int i = 0; i <= 8; ++i) {
        cells[{i, i}] = true;
        cells[{8 - i, i}] = true;
      }
      break;
  }
  return cells;
}

// The new colour of one cell in drawing style `effect`.
std::int32_t CellColor(std::int16_t effect, bool edge, std::int32_t existing, std::int32_t c) {
  switch (effect) {
    case 30:
      return ColorVary(existing, 2);
    case 31:
      return ColorVary(existing, 1);
    case 32:
      return edge ? c : ColorVary(c, 3);
    case 33:
      return edge ? c : ColorVary(c, 4);
    case 34:
      return ColorVary(existing, edge ? 11 : 8);
    case 35:
      return ColorVary(existing, edge ? 12 : 9);
    case 36:
      return ColorVary(existing, edge ? 13 : 10);
    default:
      return edge ? c : existing;
  }
}

// The "File" caption inside the menu rectangle: centred, at least 1 pixel from the button's
// top and left, shown only when it fits inside the border.
void MenuCaptionPlace(QLabel& label, int s) {
  const QSize caption = label.sizeHint();
  const int width = detail::RoundHalfEven(1.5 * s) + 1;
  const int height = s + 1;
  label.resize(caption);
  label.move(std::max(1, (width - caption.width()) / 2),
             std::max(1, (height - caption.height()) / 2));
  label.setVisible(caption.width() <= width - 2 && caption.height() <= height - 2);
}

// T(x, y, d) of the variants 8 to 13; x and y lose d when either is over 200.
int Tint(int& x, int& y, int d) {
  if (x <= 200 && y <= 200) return x >= 129 || y >= 129 ? std::max(x, y) + 78 : 200;
  x -= d;
  y -= d;
  return 250;
}

}  // namespace

std::int32_t ColorVary(std::int32_t color, std::int16_t variant) {
  auto [r, g, b] = detail::ChannelsOf(color);
  const auto lose = [](int& channel, int over, int amount) {
    if (channel > over) channel -= amount;
  };
  switch (variant) {
    case 1:
      for (int* ch : {&r, &g, &b}) lose(*ch, 50, 50);
      break;
    case 2:
      r += 50, g += 50, b += 50;
      break;
    case 3:
      for (int* ch : {&r, &g, &b}) lose(*ch, 70, 70);
      break;
    case 4:
      for (int* ch : {&r, &g, &b}) {
        if (*ch > 179) *ch += 70;
      }
      break;
    case 5:
      r += 200, g += 70, b += 70;
      break;
    case 6:
      r += 70, g += 70, b += 70;
      break;
    case 7:
      lose(r, 70, 71);
      lose(g, 70, 70);
      lose(b, 70, 70);
      break;
    case 8:
      b = Tint(r, g, 70);
      break;
    case 9:
      r = Tint(g, b, 70);
      break;
    case 10:
      g = Tint(r, b, 50);
      break;
    case 11:
      b = Tint(r, g, 100);
      break;
    case 12:
      r = Tint(g, b, 100);
      break;
    case 13:
      g = Tint(r, b, 100);
      break;
    default:
      break;
  }
  return detail::ColorOf(r, g, b);
}

void SymbolPaint(Symbol symbol, std::int16_t effect, PictureBox& box, std::int32_t color,
                 std::int16_t size, QLabel* fiLE) {
  if (symbol == Symbol::Menu && fiLE) MenuCaptionPlace(*fiLE, size);
  const QImage& image = box.Image();
  for (const auto& [cell, edge] : SymbolCells(symbol, size)) {
    const auto [x, y] = cell;
    if (!image.valid(x, y)) continue;
    const std::int32_t existing = forms::ToColorRef(image.pixel(x, y));
    detail::PixelSet(box, x, y, forms::FromColorRef(CellColor(effect, edge, existing, color)));
  }
}

void SeekMarkDraw(std::int32_t centerX, PictureBox& box, std::int16_t r, std::int16_t lastRow,
                  std::int32_t color) {
  const QRgb rgb = forms::FromColorRef(color);
  const int middle = r / 2;
  for (int y = 0; y <= lastRow; ++y) {
    for (int j = 0; j <= 4; ++j) {
      if (j == 0 || j == 4 || j == middle || y == 0 || y == 4) {
        detail::PixelSet(box, centerX + j - middle, y, rgb);
      }
    }
  }
}

}  // namespace qrv::display
