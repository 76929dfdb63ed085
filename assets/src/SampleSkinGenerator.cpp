// Draws the sample skin "yuuyake" (an evening-sky face) and writes its skin files.
//
// Usage: qrv_sample_skin_generator <skin folder>
// Writes face.png, playlist.bmp, lyrics.bmp, buttons/*.png and two skin files: yuuyake.qrk
// (the player paints the buttons, with a hover look) and yuuyake-images.qrk (the same face with
// the button pictures). The face is a round dial joined to a rounded bar; every pixel outside
// it has the key colour of pixel (0, 0).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "assets/src/KeyedPicture.h"

namespace {

constexpr QRgb kKey = qRgb(0, 255, 0);        // cut away by the player
constexpr QRgb kUnderEdge = qRgb(30, 8, 28);  // what the soft edge blends into

constexpr int kFaceWidth = 352;
constexpr int kFaceHeight = 132;

// Places on the face (left, top, width, height), as the skin file gives them to the controls.
struct Place {
  int left;
  int top;
  int width;
  int height;
  QRect Rect() const { return {left, top, width, height}; }
};

constexpr QPointF kDialCentre(66, 66);
constexpr double kDialRadius = 64;
constexpr QRectF kBar(100, 20, 248, 92);
constexpr QRectF kDisplay(134, 27, 206, 40);
constexpr Place kAnalyzer{16, 36, 100, 37};
constexpr Place kTitle{140, 30, 194, 12};
constexpr Place kTime{152, 51, 36, 14};
constexpr Place kTotal{204, 51, 36, 14};
constexpr Place kTrackNumber{272, 51, 20, 12};
constexpr Place kTrackCount{306, 51, 20, 12};
constexpr Place kFrameRate{22, 80, 36, 14};
constexpr Place kSeek{140, 71, 194, 5};
constexpr Place kClose{331, 12, 9, 9};
constexpr Place kMinimise{319, 12, 9, 9};

// A transport button: the pad drawn on the face, the symbol size and the control's place (the
// symbol starts at the control's top-left pixel, so the control sits centred on the pad).
struct Button {
  const char* name;  // picture file stem
  int index;         // skin button index
  QRect pad;
  int symbol;
  QSize extent;  // the symbol's cells for that size
  // Painted symbols start at the control's top-left pixel: the control begins where the
  // centred symbol does and reaches the pad's far corner. Picture buttons take the whole pad.
  Place Control(bool pictures) const {
    if (pictures) return {pad.left(), pad.top(), pad.width(), pad.height()};
    const QPoint at = pad.center() - QPoint(extent.width() / 2, extent.height() / 2) + QPoint(1, 1);
    return {at.x(), at.y(), pad.right() + 1 - at.x(), pad.bottom() + 1 - at.y()};
  }
};

// Symbol extents of the painter: play (s/2 + 1) x (s + 1), stop s x s, pause (s + 4) x s,
// steps (s + 1) x (s + 1), skips (s + 1) x (s + 1), menu (1.5 s + 1) x (s + 1).
const std::array<Button, 8> kButtons{{
    {"play", 0, {221, 82, 30, 24}, 14, {8, 15}},
    {"stop", 1, {189, 82, 28, 24}, 10, {10, 10}},
    {"pause", 2, {255, 82, 28, 24}, 10, {14, 10}},
    {"forward", 3, {287, 82, 26, 24}, 12, {13, 13}},
    {"back", 4, {157, 82, 26, 24}, 12, {13, 13}},
    {"next", 5, {317, 82, 26, 24}, 12, {13, 13}},
    {"previous", 6, {127, 82, 26, 24}, 12, {13, 13}},
    {"menu", 7, {64, 81, 44, 26}, 16, {25, 17}},
}};

// The symbol colour and the hover look of the painted buttons (style 33 lights the channels
// above 179 inside the symbols, so the edges stay a shade darker).
const QColor kSymbol(240, 190, 80);
const QColor kHover(255, 248, 142);
const QColor kCaption(255, 206, 150);
const QColor kCaptionDim(196, 120, 110);

std::int32_t ColorRef(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// ---- the face ---------------------------------------------------------------------------

QPainterPath FacePath() {
  QPainterPath dial;
  dial.addEllipse(kDialCentre, kDialRadius, kDialRadius);
  QPainterPath bar;
  bar.addRoundedRect(kBar, 26, 26);
  QPainterPath tab;
  tab.addRoundedRect(QRectF(312, 6, 36, 28), 9, 9);
  return dial.united(bar).united(tab).simplified();
}

void BodyDraw(QPainter& p) {
  const QPainterPath body = FacePath();
  QLinearGradient sky(0, 0, 0, kFaceHeight);
  sky.setColorAt(0.0, QColor(255, 152, 84));
  sky.setColorAt(0.35, QColor(214, 78, 86));
  sky.setColorAt(0.7, QColor(112, 40, 96));
  sky.setColorAt(1.0, QColor(52, 20, 62));
  p.fillPath(body, sky);
  // a low sun glowing behind the dial
  QRadialGradient sun(QPointF(66, 112), 70);
  sun.setColorAt(0.0, QColor(255, 226, 140, 150));
  sun.setColorAt(1.0, QColor(255, 226, 140, 0));
  p.save();
  p.setClipPath(body);
  p.fillRect(QRectF(0, 0, kFaceWidth, kFaceHeight), sun);
  // thin horizon lines across the bar
  p.setPen(QPen(QColor(255, 210, 160, 40), 1));
  for (int y = 100; y < 112; y += 3) p.drawLine(QPointF(110, y + 0.5), QPointF(340, y + 0.5));
  p.restore();
  p.strokePath(body, QPen(QColor(255, 214, 170, 200), 1.4));
}

QPainterPath Recess(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// A dark window sunk into the face, with a light lip at its bottom edge.
void RecessDraw(QPainter& p, const QRectF& r, double radius) {
  const QPainterPath path = Recess(r, radius);
  QLinearGradient fill(0, r.top(), 0, r.bottom());
  fill.setColorAt(0.0, QColor(24, 6, 24));
  fill.setColorAt(1.0, QColor(46, 14, 40));
  p.fillPath(path, fill);
  p.strokePath(path, QPen(QColor(20, 4, 18), 1));
  p.save();
  p.setClipRect(QRectF(r.left(), r.bottom() - 2, r.width(), 4));
  p.strokePath(path.translated(0, 1), QPen(QColor(255, 200, 170, 110), 1));
  p.restore();
}

void PadDraw(QPainter& p, const QRect& pad) {
  const QRectF r = QRectF(pad).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(r, r.height() / 2, r.height() / 2);
  p.fillPath(path.translated(0, 1.2), QColor(20, 0, 20, 120));
  QLinearGradient fill(0, r.top(), 0, r.bottom());
  fill.setColorAt(0.0, QColor(110, 34, 80));
  fill.setColorAt(1.0, QColor(58, 14, 52));
  p.fillPath(path, fill);
  p.strokePath(path, QPen(QColor(255, 170, 130, 150), 1));
}

void CaptionDraw(QPainter& p, const QPointF& at, const QString& text, const QColor& colour,
                 int pixels = 7) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(at, text);
}

void DisplayDraw(QPainter& p) {
  RecessDraw(p, kDisplay, 6);
  RecessDraw(
      p, QRectF(kAnalyzer.left - 4, kAnalyzer.top - 4, kAnalyzer.width + 8, kAnalyzer.height + 8),
      8);
  // the seek groove
  const QRectF seek = QRectF(kSeek.Rect()).adjusted(-2, -1.5, 2, 1.5);
  p.fillPath(Recess(seek, 3), QColor(24, 6, 22));
  const double captions = kTime.top - 2;  // baseline just above the boxes
  CaptionDraw(p, QPointF(kTime.left - 12, captions), QStringLiteral("TIME"), kCaptionDim, 6);
  CaptionDraw(p, QPointF(kTotal.left, captions), QStringLiteral("TOTAL"), kCaptionDim, 6);
  CaptionDraw(p, QPointF(kTrackNumber.left, captions), QStringLiteral("TRACK"), kCaptionDim, 6);
  CaptionDraw(p, QPointF(kTrackNumber.left + 24, kTime.top + 10), QStringLiteral("of"), kCaptionDim,
              6);
  CaptionDraw(p, QPointF(kFrameRate.left + 4, kFrameRate.top + 22), QStringLiteral("FPS"),
              kCaption);
  CaptionDraw(p, QPointF(32, 30), QStringLiteral("YUUYAKE"), kCaption, 8);
}

void PadsDraw(QPainter& p) {
  for (const Button& b : kButtons) PadDraw(p, b.pad);
  // the window buttons share a small plate on the tab
  p.fillPath(Recess(QRectF(316.5, 9.5, 27, 15), 4), QColor(40, 10, 36));
}

QImage FaceDraw() {
  QImage art(kFaceWidth, kFaceHeight, QImage::Format_ARGB32);
  art.fill(Qt::transparent);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    BodyDraw(p);
    DisplayDraw(p);
    PadsDraw(p);
  }
  return qrv::assets::KeyedPicture(art, kKey, kUnderEdge);
}

// ---- button pictures (for the picture-button skin) --------------------------------------

void SymbolShape(QPainter& p, int index, const QRectF& r) {
  const QPointF c = r.center();
  const double h = 10;
  QPainterPath path;
  const auto triangle = [&path](double x, double y, double w, double ht, bool right) {
    QPolygonF poly;
    if (right)
      poly << QPointF(x, y) << QPointF(x + w, y + ht / 2) << QPointF(x, y + ht);
    else
      poly << QPointF(x + w, y) << QPointF(x, y + ht / 2) << QPointF(x + w, y + ht);
    path.addPolygon(poly);
    path.closeSubpath();
  };
  switch (index) {
    case 0:
      triangle(c.x() - 4, c.y() - 6, 9, 12, true);
      break;
    case 1:
      path.addRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9));
      break;
    case 2:
      path.addRect(QRectF(c.x() - 5, c.y() - h / 2, 3.5, h));
      path.addRect(QRectF(c.x() + 1.5, c.y() - h / 2, 3.5, h));
      break;
    case 3:
      triangle(c.x() - 6, c.y() - 5, 6, h, true);
      triangle(c.x(), c.y() - 5, 6, h, true);
      break;
    case 4:
      triangle(c.x() - 6, c.y() - 5, 6, h, false);
      triangle(c.x(), c.y() - 5, 6, h, false);
      break;
    case 5:
      triangle(c.x() - 5, c.y() - 5, 7, h, true);
      path.addRect(QRectF(c.x() + 2.5, c.y() - 5, 2, h));
      break;
    case 6:
      path.addRect(QRectF(c.x() - 4.5, c.y() - 5, 2, h));
      triangle(c.x() - 2, c.y() - 5, 7, h, false);
      break;
    case 7:
      for (int i = 0; i < 3; ++i) path.addRect(QRectF(c.x() - 7, c.y() - 5 + i * 4, 14, 2));
      break;
    case 8:
      p.setPen(QPen(p.brush().color(), 1.4));
      p.drawLine(QPointF(r.left() + 2, r.top() + 2), QPointF(r.right() - 2, r.bottom() - 2));
      p.drawLine(QPointF(r.right() - 2, r.top() + 2), QPointF(r.left() + 2, r.bottom() - 2));
      return;
    case 9:
      path.addRect(QRectF(r.left() + 2, r.bottom() - 3, r.width() - 4, 1.6));
      break;
    default:
      break;
  }
  p.setPen(Qt::NoPen);
  p.fillPath(path, p.brush());
}

// The picture of button `index`: the face under its control with the symbol drawn centred in
// `colour`.
QImage ButtonPicture(const QImage& face, const Place& control, int index, const QColor& colour) {
  QImage picture = face.copy(control.Rect()).convertToFormat(QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  SymbolShape(p, index, QRectF(0, 0, control.width, control.height));
  return picture;
}

// ---- docked window pictures -------------------------------------------------------------

QImage DockPictureDraw(QSize size, const QRect& textArea, const QString& title) {
  QImage art(size, QImage::Format_ARGB32);
  art.fill(Qt::transparent);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 16, 16);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(112, 40, 96));
    sky.setColorAt(1.0, QColor(46, 16, 58));
    p.fillPath(body, sky);
    p.strokePath(body, QPen(QColor(255, 214, 170, 200), 1.4));
    RecessDraw(p, QRectF(textArea).adjusted(-4, -4, 4, 4), 6);
    CaptionDraw(p, QPointF(14, 12), title, kCaption, 8);
  }
  return qrv::assets::KeyedPicture(art, kKey, kUnderEdge);
}

constexpr QSize kPlayListSize(352, 100);
constexpr QRect kPlayListText(12, 18, 328, 72);
constexpr QSize kLyricsSize(220, 132);
constexpr QRect kLyricsText(12, 18, 196, 104);

// ---- skin files -------------------------------------------------------------------------

QString List(const Place& p) {
  return QStringLiteral("%1/%2/%3/%4").arg(p.top).arg(p.left).arg(p.width).arg(p.height);
}

const Button& ButtonOf(int index) {
  return *std::find_if(kButtons.begin(), kButtons.end(),
                       [index](const Button& b) { return b.index == index; });
}

// A button key: the place of one button and, as the fifth value, the symbol size of another
// (the same one except for the crossed step and skip keys).
QString ButtonKey(int placeIndex, int symbolIndex, bool pictures) {
  return List(ButtonOf(placeIndex).Control(pictures)) +
         QStringLiteral("/%1").arg(ButtonOf(symbolIndex).symbol);
}

QString SkinText(bool pictures) {
  QStringList lines;
  lines << QStringLiteral("; Yuuyake: an evening sky for the player.") << QStringLiteral("[SKN]")
        << QStringLiteral("VER=RURezavaz[SkinFileVer2.0]")
        << QStringLiteral("ImageFile=face.png")
        // the step and skip keys give their place to one button and their symbol size to the
        // other
        << QStringLiteral("PlayButton=") + ButtonKey(0, 0, pictures)
        << QStringLiteral("StopButton=") + ButtonKey(1, 1, pictures)
        << QStringLiteral("PuseButton=") + ButtonKey(2, 2, pictures)
        << QStringLiteral("FFButton=") + ButtonKey(4, 3, pictures)
        << QStringLiteral("RRButton=") + ButtonKey(3, 4, pictures)
        << QStringLiteral("SkipFButton=") + ButtonKey(6, 5, pictures)
        << QStringLiteral("SkipRButton=") + ButtonKey(5, 6, pictures)
        << QStringLiteral("MenuButton=") + ButtonKey(7, 7, pictures)
        << QStringLiteral("ExitButton=") + List(kClose)
        << QStringLiteral("ReSizeButton=") + List(kMinimise)
        << QStringLiteral("JyouhouPnl=") + List(kTitle)
        << QStringLiteral("SeekLabel=") + List(kSeek) << QStringLiteral("TimeLabel=") + List(kTime)
        << QStringLiteral("ATrackLabel=") + List(kTrackCount)
        << QStringLiteral("TrackLabel=") + List(kTrackNumber)
        << QStringLiteral("SelectLabel=") + List(kFrameRate)
        << QStringLiteral("ASelectLabel=") + List(kTotal)
        << QStringLiteral("SpectramLabel=%1/%2").arg(kAnalyzer.top).arg(kAnalyzer.left)
        << QStringLiteral("SeeKMode=0") << QStringLiteral("LabelFontSize1=9/8/8/8")
        << QStringLiteral("LabelFontSize2=9/0/9")
        << QStringLiteral("LabelColor1=%1/%2/%3/%4")
               .arg(ColorRef(QColor(255, 240, 200)))
               .arg(ColorRef(QColor(255, 110, 90)))
               .arg(ColorRef(QColor(255, 200, 90)))
               .arg(ColorRef(QColor(255, 168, 60)))
        << QStringLiteral("LabelColor2=%1/0/0/%2")
               .arg(ColorRef(QColor(70, 16, 56)))
               .arg(ColorRef(QColor(150, 66, 92)));
  if (pictures) {
    lines << QStringLiteral("; picture buttons: 20 in the third value");
    lines << QStringLiteral("StdButton=1/%1/20/0").arg(ColorRef(kSymbol));
  } else {
    lines << QStringLiteral("; painted buttons, solid symbols with a light hover look (33)");
    lines << QStringLiteral("StdButton=1/%1/3/0").arg(ColorRef(kSymbol));
  }
  lines << QStringLiteral("Spectram=31") << QString() << QStringLiteral("[Code]")
        << QStringLiteral("PlayMode=0") << QStringLiteral("HAL0=0") << QStringLiteral("HAL1=0")
        << QStringLiteral("LCOLOR=%1").arg(ColorRef(QColor(255, 238, 170)))
        << QStringLiteral("RCOLOR=%1").arg(ColorRef(QColor(255, 112, 48)))
        << QStringLiteral("JCOLOR=%1").arg(ColorRef(QColor(255, 232, 120)))
        << QStringLiteral("KCOLOR=%1").arg(ColorRef(QColor(214, 40, 124))) << QString()
        << QStringLiteral("[PLN]")
        << QStringLiteral("PlayList1=%1/%2/%3/%4")
               .arg(kPlayListText.top())
               .arg(kPlayListText.left())
               .arg(kPlayListText.width())
               .arg(kPlayListText.height())
        << QStringLiteral("PlayList2=%1/%2/0/9")
               .arg(ColorRef(QColor(255, 232, 160)))
               .arg(ColorRef(QColor(220, 140, 150)))
        << QStringLiteral("PlayListImage=playlist.bmp")
        << QStringLiteral("; the play list docks below the face") << QStringLiteral("PlayListIti=1")
        << QStringLiteral("Kasi1=%1/%2/%3/%4")
               .arg(kLyricsText.top())
               .arg(kLyricsText.left())
               .arg(kLyricsText.width())
               .arg(kLyricsText.height())
        << QStringLiteral("Kasi2=%1/%2/0/9")
               .arg(ColorRef(QColor(255, 240, 180)))
               .arg(ColorRef(QColor(200, 130, 150)))
        << QStringLiteral("KasiImage=lyrics.bmp")
        << QStringLiteral("; the lyrics stand beside the face, at these offsets")
        << QStringLiteral("KasiIti=3") << QStringLiteral("KashiPointTop=0")
        << QStringLiteral("KashiPointLeft=%1").arg(kFaceWidth);
  if (pictures) {
    // button pictures are found from the current folder: the program folder
    lines << QString() << QStringLiteral("[CBT]");
    static const char* const kStems[] = {"play", "stop",     "pause", "forward", "back",
                                         "next", "previous", "menu",  "close",   "minimise"};
    for (int i = 0; i < 10; ++i) {
      lines << QStringLiteral("UserButtonIn%1=skins/yuuyake/buttons/%2_in.png")
                   .arg(i)
                   .arg(QString::fromLatin1(kStems[i]));
      lines << QStringLiteral("UserButtonOut%1=skins/yuuyake/buttons/%2_out.png")
                   .arg(i)
                   .arg(QString::fromLatin1(kStems[i]));
    }
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool Save(const QImage& image, const QString& path, const char* format) {
  if (image.save(path, format)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool TextSave(const QString& text, const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) >= 0) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

Place ControlOf(int index) {
  if (index == 8) return kClose;
  if (index == 9) return kMinimise;
  return ButtonOf(index).Control(true);
}

bool ButtonPicturesSave(const QImage& face, const QString& folder) {
  static const char* const kStems[] = {"play", "stop",     "pause", "forward", "back",
                                       "next", "previous", "menu",  "close",   "minimise"};
  bool ok = QDir().mkpath(folder);
  for (int i = 0; i < 10 && ok; ++i) {
    const Place control = ControlOf(i);
    const QString stem = folder + QLatin1Char('/') + QString::fromLatin1(kStems[i]);
    ok = Save(ButtonPicture(face, control, i, kSymbol), stem + QStringLiteral("_in.png"), "PNG") &&
         Save(ButtonPicture(face, control, i, kHover), stem + QStringLiteral("_out.png"), "PNG");
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <skin folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  const QImage face = FaceDraw();
  const bool ok = Save(face, folder + QStringLiteral("/face.png"), "PNG") &&
                  Save(DockPictureDraw(kPlayListSize, kPlayListText, QStringLiteral("PLAY LIST")),
                       folder + QStringLiteral("/playlist.bmp"), "BMP") &&
                  Save(DockPictureDraw(kLyricsSize, kLyricsText, QStringLiteral("LYRICS")),
                       folder + QStringLiteral("/lyrics.bmp"), "BMP") &&
                  ButtonPicturesSave(face, folder + QStringLiteral("/buttons")) &&
                  TextSave(SkinText(false), folder + QStringLiteral("/yuuyake.qrk")) &&
                  TextSave(SkinText(true), folder + QStringLiteral("/yuuyake-images.qrk"));
  return ok ? 0 : 1;
}
