// Draws the built-in face picture (face.png), the play-list and lyrics windows' pictures
// (playlist.png, lyrics.png) and the window icon (icon.png, qrvplay.png).
//
// Usage: qrv_face_generator <builtin folder> <stage folder>
// The face is 288 x 142 pixels; every pixel outside the panel has the key colour of pixel
// (0, 0), which the player cuts away. Buttons and boxes sit at the built-in layout's places.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "assets/src/KeyedPicture.h"
#include "player/skin/BuiltInLayout.h"

namespace {

namespace layout = qrv::player::layout;
using qrv::player::Control;

// A control's place on the face and its skin button index (-1 for the panel boxes).
struct Place {
  // Pixel coordinates on the 288 x 142 face, taken unchanged from the layout row, so each picture
  // element lines up with the control the player puts at the same spot.
  int left;
  int top;
  int width;
  int height;
  int skinIndex;
};

// Copies one layout row field by field. Because it is constexpr, the constexpr Place constants
// below are computed at compile time, which only compiles while layout::Row stays usable in
// constant expressions.
constexpr Place PlaceOf(Control control) {
  const layout::ControlRow& row = layout::Row(control);
  return {row.left, row.top, row.width, row.height, row.button};
}

// Boxes and controls that the drawing functions below position their art against.
constexpr Place kPM = PlaceOf(Control::PM);
constexpr Place kP2 = PlaceOf(Control::p2);
constexpr Place kPtime = PlaceOf(Control::Ptime);
constexpr Place kPTRC1 = PlaceOf(Control::PTRC1);
constexpr Place kPselect = PlaceOf(Control::Pselect);
constexpr Place kPAllselect = PlaceOf(Control::PAllselect);
constexpr Place kPic = PlaceOf(Control::Pic);
constexpr Place kFmaniu = PlaceOf(Control::Fmaniu);
constexpr Place kImage9 = PlaceOf(Control::Image9);
constexpr Place kImage8 = PlaceOf(Control::Image8);
// The ten buttons by skin button index.
const std::array<Place, 10> kButtons = [] {
  // Fills the array in the order of layout::kButtonControls. FaceDraw relies on each entry's
  // skinIndex, not on its array position.
  std::array<Place, 10> buttons{};
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = PlaceOf(layout::kButtonControls[i]);
  return buttons;
}();

// KeyedPicture writes this exact colour into every pixel that is less than 110 opaque. Pixel (0,
// 0) lies outside the panel's rounded corner, stays transparent and so always carries the key.
constexpr QRgb kKey = qRgb(255, 0, 255);     // cut away by the player
// Half-opaque edge pixels are mixed with this colour. Example: alpha 128 over rim grey 170 gives
// (170*128 + 8*127)/255 = 89.
constexpr QRgb kUnderEdge = qRgb(8, 9, 12);  // what the panel's soft edge blends into
const QColor kSymbol(198, 238, 255);         // button symbols
const QColor kPlaySymbol(150, 255, 200);     // the play symbol stands out
const QColor kLabel(70, 150, 165);           // small captions on the display
const QColor kGhost(20, 44, 50);             // unlit analyzer segments

// Integer places give rectangles on whole-pixel edges. Callers inset them by 0.5 or 1.5 where a
// stroke must fall inside.
QRectF RectOf(const Place& c) { return QRectF(c.left, c.top, c.width, c.height); }

// ---- a 3 x 5 pixel font for the display's captions -------------------------------------

// Rows top to bottom ('#' lit).
const std::map<char, std::array<const char*, 5>>& PixelGlyphs() {
  // Built once, on the first call. A glyph's width is read from its first row, so every row of a
  // glyph must be as long as that row.
  static const std::map<char, std::array<const char*, 5>> glyphs = {
      {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
      {'C', {"###", "#..", "#..", "#..", "###"}},
      {'E', {"###", "#..", "##.", "#..", "###"}},
      {'F', {"###", "#..", "##.", "#..", "#.."}},
      {'I', {"###", ".#.", ".#.", ".#.", "###"}},
      {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
      {'L', {"#..", "#..", "#..", "#..", "###"}},
      {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
      {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
      {'O', {"###", "#.#", "#.#", "#.#", "###"}},
      {'P', {"###", "#.#", "###", "#..", "#.."}},
      {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
      {'S', {"###", "#..", "###", "..#", "###"}},
      {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
      {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
      {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
      {'/', {"..#", "..#", ".#.", "#..", "#.."}}};
  return glyphs;
}

// Glyphs are three columns wide ("M" five); one blank column between them.
void PixelText(QImage& img, int x, int y, const char* text, const QColor& color) {
  // Characters missing from the map, such as space or lower case, draw nothing and advance 4
  // pixels, the same as a three-wide glyph. Example: "OF" at x draws O at x..x+2 and F at
  // x+4..x+6.
  for (const char* c = text; *c; ++c) {
    const auto it = PixelGlyphs().find(*c);
    if (it == PixelGlyphs().end()) {
      x += 4;
      continue;
    }
    const int width = static_cast<int>(std::strlen(it->second[0]));
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < width; ++col) {
        if (it->second[static_cast<std::size_t>(row)][col] != '#') continue;
        // Pixels that fall outside the image are dropped, so text near an edge is clipped rather
        // than written out of range.
        if (img.valid(x + col, y + row)) img.setPixelColor(x + col, y + row, color);
      }
    }
    // A glyph's width plus the one-pixel gap. "M" therefore advances 6 and the others advance 4.
    x += width + 1;
  }
}

// ---- panel -------------------------------------------------------------------------------

QPainterPath PanelPath() {
  QPainterPath body;
  // Inset 1.5 so the 1.2-wide rim stroke, centred on this outline, stays inside the image. The
  // radius-15 corners leave the image corners transparent, and those pixels become key.
  body.addRoundedRect(QRectF(1.5, 1.5, layout::kFaceWidth - 3.0, layout::kFaceHeight - 3.0), 15,
                      15);
  return body;
}

// The display: one recessed screen with a notch at the top right for the window buttons.
QPainterPath DisplayPath() {
  QPainterPath screen;
  // Half-pixel edges (x 9.5 to 276.5, y 11.5 to 95.5) so the one-pixel bezel stroke covers whole
  // pixel rows and columns.
  screen.addRoundedRect(QRectF(9.5, 11.5, 267, 84), 7, 7);
  QPainterPath notch;
  // This rectangle reaches above the image and past the screen's right edge. Subtracting it
  // removes the screen's top-right corner down to y 19.5 and from x 256.5 onwards.
  notch.addRoundedRect(QRectF(256.5, -4, 40, 23.5), 6, 6);
  return screen.subtracted(notch);
}

void PanelDraw(QPainter& p) {
  const QPainterPath body = PanelPath();
  // Stops are fractions of the 142-pixel height. The 0.08 stop makes a light band only about 11
  // pixels deep.
  QLinearGradient fill(0, 0, 0, layout::kFaceHeight);
  fill.setColorAt(0.0, QColor(74, 82, 98));
  fill.setColorAt(0.08, QColor(52, 58, 71));
  fill.setColorAt(0.55, QColor(30, 34, 43));
  fill.setColorAt(1.0, QColor(18, 20, 26));
  p.fillPath(body, fill);

  // gloss over the upper half
  QLinearGradient gloss(0, 0, 0, 70);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 46));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  // The clip only lasts until restore(), so the rim stroke below is not cut to the body's inside
  // half.
  p.save();
  p.setClipPath(body);
  QPainterPath upper;
  // The gradient runs over 70 pixels, so the gloss has almost faded out by the bottom of this
  // 66-pixel band.
  upper.addRoundedRect(QRectF(3, 3, layout::kFaceWidth - 6.0, 66), 13, 13);
  p.fillPath(upper, gloss);
  p.restore();

  // metal rim: light at the top, dark at the bottom
  QLinearGradient rim(0, 0, 0, layout::kFaceHeight);
  rim.setColorAt(0.0, QColor(170, 182, 205));
  rim.setColorAt(0.5, QColor(70, 78, 94));
  rim.setColorAt(1.0, QColor(20, 22, 28));
  // Drawn after the fills so the rim lies over their edges. The pen's brush carries the same
  // light-to-dark gradient as the fill.
  p.strokePath(body, QPen(QBrush(rim), 1.2));
}

void DisplayDraw(QPainter& p) {
  const QPainterPath screen = DisplayPath();
  // This span matches the screen's vertical extent, so the full colour range falls inside the
  // glass.
  QLinearGradient fill(0, 12, 0, 96);
  fill.setColorAt(0.0, QColor(6, 14, 18));
  fill.setColorAt(1.0, QColor(10, 24, 30));
  p.fillPath(screen, fill);

  p.save();
  // Scan lines, glare and shade are drawn over whole rectangles. The clip trims them to the
  // rounded screen minus the notch.
  p.setClipPath(screen);
  // faint scan lines
  p.setPen(QColor(255, 255, 255, 7));
  // Every other pixel row from 13 to 95. The +0.5 centres each one-pixel line on a single row
  // under antialiasing.
  for (int y = 13; y < 96; y += 2) p.drawLine(QPointF(9, y + 0.5), QPointF(277, y + 0.5));
  // a soft reflection across the upper left
  QLinearGradient glare(10, 12, 150, 70);
  glare.setColorAt(0.0, QColor(160, 220, 255, 28));
  glare.setColorAt(0.6, QColor(160, 220, 255, 0));
  p.fillRect(QRectF(9, 11, 268, 86), glare);
  // inner shadow under the top edge
  QLinearGradient shade(0, 11, 0, 17);
  shade.setColorAt(0.0, QColor(0, 0, 0, 150));
  shade.setColorAt(1.0, QColor(0, 0, 0, 0));
  // Darkens only the top 6 pixels, so the glass reads as sunk below the panel.
  p.fillRect(QRectF(9, 11, 268, 6), shade);
  p.restore();

  // recessed bezel: dark line around, light lip along the bottom
  p.strokePath(screen, QPen(QColor(2, 3, 5), 1.0));
  p.save();
  // Only the strip y 92 to 100, inset 16 pixels at each end, is kept. Of the outline moved down
  // one pixel, just its bottom run shows, as a light lip.
  p.setClipRect(QRectF(16, 92, layout::kFaceWidth - 32.0, 8));
  p.strokePath(screen.translated(0, 1), QPen(QColor(120, 132, 150, 90), 1.0));
  p.restore();
}

// Unlit segment columns where the analyzer draws.
void AnalyzerGhostDraw(QImage& img) {
  // toRect() turns the box into integers. bottom() is then top + height - 1, the last row inside
  // the box.
  const QRect box = RectOf(kPM).toRect();
  // Twenty columns at a 5-pixel pitch, each 3 pixels wide and starting 1 in. Column 0 covers
  // left+1 to left+3; column 19 covers left+96 to left+98.
  for (int col = 0; col < 20; ++col) {
    const int x0 = box.left() + col * 5 + 1;
    // Segments are 2 rows tall on a 3-row pitch, built upward from the bottom. The first segment
    // fills rows bottom-2 and bottom-1. The loop stops before reaching within 2 rows of the top.
    for (int y = box.bottom() - 1; y >= box.top() + 2; y -= 3) {
      for (int x = x0; x < x0 + 3; ++x) {
        img.setPixelColor(x, y, kGhost);
        img.setPixelColor(x, y - 1, kGhost);
      }
    }
  }
}

void SeekGrooveDraw(QPainter& p) {
  const QRectF bar = RectOf(kPic);
  QPainterPath groove;
  // The groove is 1.5 pixels larger than kPic on every side, so the seek bar the player draws sits
  // inside a dark rim.
  groove.addRoundedRect(bar.adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);
  QLinearGradient fill(0, bar.top(), 0, bar.bottom());
  fill.setColorAt(0.0, QColor(0, 0, 0));
  fill.setColorAt(1.0, QColor(14, 30, 38));
  p.fillPath(groove, fill);
  p.strokePath(groove, QPen(QColor(40, 70, 82), 1.0));
}

void CaptionsDraw(QImage& img) {
  PixelText(img, kPM.left, 18, "SPECTRUM", kLabel);
  // Placed 4 pixels past the right edge of kPtime. The other captions use fixed rows next to their
  // boxes.
  PixelText(img, kPtime.left + kPtime.width + 4, 25, "TIME", kLabel);
  PixelText(img, kPselect.left + 2, 39, "RATE", kLabel);
  PixelText(img, kPTRC1.left, 47, "TRACK", kLabel);
  PixelText(img, kPTRC1.left + kPTRC1.width + 9, 57, "OF", kLabel);
  PixelText(img, kPAllselect.left + 2, 49, "TOTAL", kLabel);
  // a thin rule over the title line
  for (int x = kP2.left; x < kP2.left + kP2.width; x += 2)
    img.setPixelColor(x, kP2.top - 3, QColor(30, 70, 80));
}

// ---- buttons -----------------------------------------------------------------------------

void CapDraw(QPainter& p, const QRectF& r) {
  // The 1.5 inset keeps the cap, its 1-pixel outline and its 1.2-pixel drop shadow inside the
  // control's rectangle.
  const QRectF cap = r.adjusted(1.5, 1.5, -1.5, -1.5);
  QPainterPath path;
  path.addRoundedRect(cap, 4.5, 4.5);
  // drop shadow
  p.fillPath(path.translated(0, 1.2), QColor(0, 0, 0, 120));
  QLinearGradient fill(0, cap.top(), 0, cap.bottom());
  fill.setColorAt(0.0, QColor(96, 106, 126));
  // The 0.48 and 0.52 stops sit close together, which gives a sharp step in shade across the
  // middle of the cap.
  fill.setColorAt(0.48, QColor(58, 65, 80));
  fill.setColorAt(0.52, QColor(44, 50, 62));
  fill.setColorAt(1.0, QColor(34, 38, 48));
  p.fillPath(path, fill);
  p.strokePath(path, QPen(QColor(8, 10, 14), 1.0));
  // top highlight
  p.save();
  // Clipped to the cap's top 3 rows, so only the upper arc of the inner outline shows as a
  // highlight.
  p.setClipRect(QRectF(cap.left(), cap.top(), cap.width(), 3));
  QPainterPath inner;
  inner.addRoundedRect(cap.adjusted(1, 1, -1, -1), 3.5, 3.5);
  p.strokePath(inner, QPen(QColor(255, 255, 255, 70), 1.0));
  p.restore();
}

// The result fits the box x..x+w, y..y+h. With right set, the tip is at x + w, halfway down;
// otherwise the tip is at x.
QPolygonF Triangle(double x, double y, double w, double h, bool right) {
  if (right) return QPolygonF({QPointF(x, y), QPointF(x + w, y + h / 2), QPointF(x, y + h)});
  return QPolygonF({QPointF(x + w, y), QPointF(x, y + h / 2), QPointF(x + w, y + h)});
}

void SymbolDraw(QPainter& p, const Place& c) {
  const QRectF r = RectOf(c);
  const QPointF mid = r.center();
  const double h = 9;  // symbol height
  // Snaps the symbol's top to a half pixel. Example: a centre at y 12 gives floor(7.5) + 0.5 =
  // 7.5.
  const double top = std::floor(mid.y() - h / 2) + 0.5;
  p.setPen(Qt::NoPen);
  p.setBrush(kSymbol);
  // Only indices 0 to 6 draw anything. Any other index leaves the cap blank.
  switch (c.skinIndex) {
    case 0:  // play
      p.setBrush(kPlaySymbol);
      // One unit taller and half a pixel higher than the other symbols, and filled in kPlaySymbol
      // instead of kSymbol.
      p.drawPolygon(Triangle(mid.x() - 3.5, top - 0.5, 8, h + 1, true));
      break;
    case 1:  // stop
      p.drawRect(QRectF(std::floor(mid.x() - 4), top, 8, 8));
      break;
    case 2:  // pause
      p.drawRect(QRectF(std::floor(mid.x() - 4), top, 3, h));
      p.drawRect(QRectF(std::floor(mid.x() + 1), top, 3, h));
      break;
    case 3:  // step forward
      p.drawPolygon(Triangle(mid.x() - 6, top, 6, h, true));
      p.drawPolygon(Triangle(mid.x(), top, 6, h, true));
      break;
    case 4:  // step back
      p.drawPolygon(Triangle(mid.x() - 6, top, 6, h, false));
      p.drawPolygon(Triangle(mid.x(), top, 6, h, false));
      break;
    case 5:  // next track
      // A triangle with a bar past its tip. Case 6 mirrors this: the bar first, then a triangle
      // pointing left.
      p.drawPolygon(Triangle(mid.x() - 5, top, 7, h, true));
      p.drawRect(QRectF(mid.x() + 2.5, top, 2, h));
      break;
    case 6:  // previous track
      p.drawRect(QRectF(mid.x() - 4.5, top, 2, h));
      p.drawPolygon(Triangle(mid.x() - 2, top, 7, h, false));
      break;
    default:
      break;
  }
}

void MenuButtonDraw(QPainter& p, QImage& img) {
  const Place& c = kFmaniu;
  CapDraw(p, RectOf(c));
  // Ends the caller's painter so the pixels below go straight onto the finished layers. This is
  // why FaceDraw gives this call a painter of its own.
  p.end();
  // Integer division centres the 9-pixel bars. The three bars sit at rows top+6, top+9 and top+12.
  const int x = c.left + (c.width - 9) / 2;
  for (int i = 0; i < 3; ++i)
    for (int dx = 0; dx < 9; ++dx) img.setPixelColor(x + dx, c.top + 6 + i * 3, kSymbol);
  // The caption is 17 pixels wide: M 5, E 3, N 3, U 3, plus three one-pixel gaps. (width - 17) / 2
  // therefore centres it.
  PixelText(img, c.left + (c.width - 17) / 2, c.top + 16, "MENU", kSymbol);
}

// The two small window buttons share one dark pad in the display's notch.
void WindowButtonsDraw(QPainter& p, QImage& img) {
  // The pad starts at kImage9 and spans both widths at kImage9's height. It covers both buttons
  // only while kImage8 directly follows kImage9 on the same row.
  const QRectF pad(kImage9.left - 1.5, kImage9.top - 1.5, kImage9.width + kImage8.width + 3.0,
                   kImage9.height + 3.0);
  QPainterPath path;
  path.addRoundedRect(pad, 3, 3);
  p.fillPath(path, QColor(16, 18, 24));
  p.strokePath(path, QPen(QColor(110, 120, 140, 120), 1.0));
  // Same as in MenuButtonDraw: the painter must be finished before the glyph pixels are written
  // over the pad.
  p.end();
  const QColor glyph(215, 222, 235);
  // minimise: a short bar low in its box
  for (int x = 1; x < 6; ++x) img.setPixelColor(kImage9.left + x, kImage9.top + 6, glyph);
  // close: a cross
  for (int i = 0; i < 5; ++i) {
    // Two diagonals over cells (1,2) to (5,6) of kImage8. They cross at (3,4).
    img.setPixelColor(kImage8.left + 1 + i, kImage8.top + 2 + i, glyph);
    img.setPixelColor(kImage8.left + 5 - i, kImage8.top + 2 + i, glyph);
  }
}

void LogoDraw(QPainter& p) {
  // If this family is not installed, Qt substitutes another one, so the logo's exact look depends
  // on the machine.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  font.setBold(true);
  font.setItalic(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  p.setFont(font);
  // The baseline sits 8 pixels above the face's 142-pixel bottom edge.
  const QPointF at(20, 134);
  p.setPen(QColor(0, 0, 0, 160));
  // A translucent black copy one pixel lower is drawn first and serves as a shadow.
  p.drawText(at + QPointF(0, 1), QStringLiteral("RUREzavaz"));
  p.setPen(QColor(150, 162, 182));
  p.drawText(at, QStringLiteral("RUREzavaz"));
  // Measured with the bold font, including a trailing space. The plain-weight word that follows
  // then starts one bold space after the first word.
  const double w = QFontMetricsF(font).horizontalAdvance(QStringLiteral("RUREzavaz "));
  font.setBold(false);
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(at + QPointF(w, 1), QStringLiteral("Lite"));
  p.setPen(QColor(110, 200, 225));
  p.drawText(at + QPointF(w, 0), QStringLiteral("Lite"));
}

// Small screw heads in the lower corners.
void ScrewsDraw(QPainter& p) {
  for (const QPointF c : {QPointF(272.5, 131.5), QPointF(10.5, 112.5)}) {
    // The gradient centre is moved 0.8 up and left, so each screw head is lit from the top left.
    // Radius 3 just covers the 2.4-pixel head.
    QRadialGradient g(c - QPointF(0.8, 0.8), 3);
    g.setColorAt(0.0, QColor(150, 158, 172));
    g.setColorAt(1.0, QColor(40, 44, 54));
    p.setPen(QPen(QColor(10, 11, 14), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 2.4, 2.4);
    p.setPen(QPen(QColor(20, 22, 28), 0.9));
    p.drawLine(c + QPointF(-1.4, 1.4), c + QPointF(1.4, -1.4));
  }
}

QImage FaceDraw() {
  // Starts fully transparent. Any pixel no layer reaches keeps alpha 0 and becomes key.
  QImage art(layout::kFaceWidth, layout::kFaceHeight, QImage::Format_ARGB32);
  art.fill(Qt::transparent);
  {
    // Each painter lives in a braced scope, so it is finished before the next direct pixel writes.
    // Layer order: panel and display, analyzer ghosts, then groove, caps, screws and logo, pixel
    // captions, menu button, window buttons.
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    PanelDraw(p);
    DisplayDraw(p);
  }
  AnalyzerGhostDraw(art);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    SeekGrooveDraw(p);
    for (const Place& c : kButtons) {
      // Only skin indices 0 to 6 get a cap and symbol here, since SymbolDraw draws nothing for
      // larger indices.
      if (c.skinIndex > 6) continue;
      CapDraw(p, RectOf(c));
      SymbolDraw(p, c);
    }
    ScrewsDraw(p);
    LogoDraw(p);
  }
  CaptionsDraw(art);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    MenuButtonDraw(p, art);
  }
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    WindowButtonsDraw(p, art);
  }
  // Turns the layered drawing into the RGB32 face, with the key colour around the panel.
  return qrv::assets::KeyedPicture(art, kKey, kUnderEdge);
}

// ---- the play-list and lyrics windows -------------------------------------------------------

// A docked window's picture: a smaller panel of the face's metal with one recessed screen
// around its text area and a caption under it.
QImage CompanionDraw(int width, int height, const layout::AreaPlace& area, const char* caption) {
  QImage art(width, height, QImage::Format_ARGB32);
  // Starts transparent for the same reason as the face. The corners outside the radius-11 body
  // become key.
  art.fill(Qt::transparent);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 1.5, width - 3.0, height - 3.0), 11, 11);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0.0, QColor(62, 69, 84));
    fill.setColorAt(0.12, QColor(46, 52, 64));
    fill.setColorAt(1.0, QColor(20, 22, 29));
    p.fillPath(body, fill);
    QLinearGradient rim(0, 0, 0, height);
    rim.setColorAt(0.0, QColor(170, 182, 205));
    rim.setColorAt(0.5, QColor(70, 78, 94));
    rim.setColorAt(1.0, QColor(20, 22, 28));
    p.strokePath(body, QPen(QBrush(rim), 1.2));

    const QRectF text(area.left, area.top, area.width, area.height);
    QPainterPath screen;
    // The screen extends 2.5 pixels past the text area on each side, so the player's text does not
    // touch the bezel.
    screen.addRoundedRect(text.adjusted(-2.5, -2.5, 2.5, 2.5), 5, 5);
    QLinearGradient glass(0, text.top(), 0, text.bottom());
    glass.setColorAt(0.0, QColor(6, 14, 18));
    glass.setColorAt(1.0, QColor(10, 24, 30));
    p.fillPath(screen, glass);
    p.save();
    p.setClipPath(screen);
    // The shade runs from 3 pixels above the text area's top to 3 below it, darkening the screen's
    // top edge.
    QLinearGradient shade(0, text.top() - 3, 0, text.top() + 3);
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(text.left() - 3, text.top() - 3, text.width() + 6, 6), shade);
    p.restore();
    p.strokePath(screen, QPen(QColor(2, 3, 5), 1.0));
    p.save();
    // A 5-pixel strip under the text area, inset 4 at each end. Of the outline moved down one
    // pixel, only its bottom run shows as the lip.
    p.setClipRect(QRectF(text.left() + 4, text.bottom(), text.width() - 8, 5));
    p.strokePath(screen.translated(0, 1), QPen(QColor(120, 132, 150, 90), 1.0));
    p.restore();
  }
  // Drawn 4 pixels below the screen's text area. Every letter of "PLAY LIST" and "LYRICS" is in
  // the pixel font, and the space advances 4.
  PixelText(art, area.left + 2, area.top + area.height + 4, caption, kLabel);
  return qrv::assets::KeyedPicture(art, kKey, kUnderEdge);
}

// The window icon: a small glossy panel with a display and the play symbol.
QImage IconDraw(int size) {
  // Not keyed: the icon keeps its alpha channel, so PNG saves its soft edge.
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  // Geometry is designed on a 64-unit grid. IconDraw(64) uses s = 1 and IconDraw(128) uses s = 2.
  const double s = size / 64.0;
  QPainterPath body;
  body.addRoundedRect(QRectF(2 * s, 6 * s, 60 * s, 52 * s), 12 * s, 12 * s);
  QLinearGradient fill(0, 6 * s, 0, 58 * s);
  fill.setColorAt(0.0, QColor(84, 94, 112));
  fill.setColorAt(0.5, QColor(34, 38, 48));
  fill.setColorAt(1.0, QColor(16, 18, 24));
  p.fillPath(body, fill);
  p.strokePath(body, QPen(QColor(150, 162, 185), 1.5 * s));
  QPainterPath screen;
  screen.addRoundedRect(QRectF(9 * s, 13 * s, 46 * s, 38 * s), 6 * s, 6 * s);
  p.fillPath(screen, QColor(8, 20, 26));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    // (i*7) % 17 gives 0, 7, 14, 4, 11, so the bars are 6, 13, 20, 10 and 17 units tall. All of
    // them stand on y 46.
    const double h = (6 + (i * 7) % 17) * s;
    p.setBrush(QColor(40, 120, 140));
    p.drawRect(QRectF((14 + i * 5) * s, (46 * s) - h, 3.2 * s, h));
  }
  p.setBrush(kPlaySymbol);
  p.drawPolygon(Triangle(38 * s, 22 * s, 13 * s, 20 * s, true));
  QLinearGradient gloss(0, 6 * s, 0, 30 * s);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 60));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  // The clip makes the full-width gloss rectangle follow the body's rounded outline.
  p.setClipPath(body);
  p.fillRect(QRectF(0, 6 * s, size, 24 * s), gloss);
  return icon;
}

bool Save(const QImage& image, const QString& path) {
  // Fails, with a message, when the folder does not exist or cannot be written. No folder is
  // created here.
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Created before any drawing because QFont and text rendering need a GUI application. It is
  // never run.
  QGuiApplication app(argc, argv);
  // Exit codes: 2 for wrong arguments, 1 when a file could not be written, 0 on success.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <builtin folder> <stage folder>\n", argv[0]);
    return 2;
  }
  const QString builtin = QString::fromLocal8Bit(argv[1]);
  const QString stage = QString::fromLocal8Bit(argv[2]);
  const QImage face = FaceDraw();
  const QImage icon = IconDraw(64);
  // && stops at the first failed save, so the files after it are not written. The 64-pixel icon
  // goes to the builtin folder and the 128-pixel one to the stage folder.
  const bool ok = Save(face, builtin + QStringLiteral("/face.png")) &&
                  Save(icon, builtin + QStringLiteral("/icon.png")) &&
                  Save(IconDraw(128), stage + QStringLiteral("/qrvplay.png")) &&
                  Save(CompanionDraw(layout::kPlayListWidth, layout::kPlayListHeight,
                                     layout::kPlayListArea, "PLAY LIST"),
                       builtin + QStringLiteral("/playlist.png")) &&
                  Save(CompanionDraw(layout::kLyricsWidth, layout::kLyricsHeight,
                                     layout::kLyricsArea, "LYRICS"),
                       builtin + QStringLiteral("/lyrics.png"));
  return ok ? 0 : 1;
}
