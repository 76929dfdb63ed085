// The lyrics window: its build and its once-a-second lines.
#include "player/windows/docked/sKasi.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/STRVIEW.h"
#include "player/windows/docked/sKasiLines.h"

namespace qrv::player {
namespace {

// The lyrics are redrawn at most once a second, and only when they change.
constexpr int kTimer1Ms = 1000;
constexpr int kDesignFontPoints = 9;
// A trackPosition of 2 or less counts as the start of a track.
constexpr std::int32_t kHeaderSeconds = 2;  // header lines, no lyric lines, up to here
constexpr int kHeaderLines = 2;
constexpr int kMp3Kind = 1;

}  // namespace

sKasi::sKasi(const WindowLinks& links, const mediakm::LyricsText& lyrics, Mp3Lyrics mp3Lyrics)
    : DockedWindow(links, kDockLyrics, QStringLiteral("歌詞表示"), "Pcet"),
      lyrics_(lyrics),
      mp3Lyrics_(std::move(mp3Lyrics)) {
  setObjectName(QStringLiteral("sKasi"));
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setParent(this);
  timer1_.setInterval(kTimer1Ms);
  connect(&timer1_, &QTimer::timeout, this, &sKasi::Timer1Tick);
  // A double click on the text area hides the window but keeps it loaded.
  connect(&Area(), &forms::PictureBox::DblClick, this, [this] { hide(); });
}

std::int16_t sKasi::RisyonKasiEx() {
  return FaceBuild(QStringLiteral(":/qrv/lyrics.png"), layout::kLyricsArea);
}

void sKasi::Form_Load() {
  // The design line height and the multi-line style are restored before FaceBuild, so a reload
  // does not keep the values from an earlier skin.
  lineHeight_ = kDesignLineHeight;
  oneLine_ = 0;
  const std::int16_t state = RisyonKasiEx();
  const DockLook& look = Look();
  // The font is set before FontLineHeight measures it, so the line height belongs to the new font.
  FontTake();
  if (state == kDockSkinPicture) {
    oneLine_ = static_cast<std::int16_t>(look.displayStyle);
    lineHeight_ = FontLineHeight();
    color1_ = look.textColor;
    color2_ = look.secondColor;
  } else {
    // The plain look draws red over blue and the built-in picture green over blue.
    color1_ = state == kDockPlainLook ? forms::Rgb(255, 0, 0) : forms::Rgb(0, 255, 0);
    color2_ = forms::Rgb(0, 0, 255);
  }
  AreaBackground();
  Area().Refresh();
  // Clearing the cache and the header state makes the first tick reread the header and draw.
  header_.clear();
  lastFile_.clear();
  headerDone_ = false;
  drawn_.clear();
  shown_.clear();
  timer1_.start();
  PlaceAndRaise();
}

void sKasi::TimersStop() { timer1_.stop(); }

void sKasi::FontTake() {
  AreaFontSet(PictureState() == kDockSkinPicture ? Look().fontSize : kDesignFontPoints);
}

QString sKasi::LineTest(const mediakm::LyricsLines& lines) const {
  const forms::PictureBox& area = Area();
  return sKasiLines::OneLine(
      lines, [&area](const QString& t) { return area.TextWidth(t) <= area.width(); });
}

std::vector<sKasi::Item> sKasi::ItemsNow() {
  std::vector<Item> items;
  const std::int32_t position = links_.playback.trackPosition;
  const bool early = position <= kHeaderSeconds;
  // Header lines are shown at the top only while the position is at most 2 and the file's header
  // has not had its turn. For example, at position 1 they sit at 0 and lineHeight_; at position 3
  // headerDone_ becomes true, so seeking back does not show them again.
  if (early && !headerDone_) {
    for (int i = 0; i < kHeaderLines && i < header_.size(); ++i)
      items.push_back({header_[i], color1_, i * lineHeight_});
  }
  if (!early) headerDone_ = true;

  mediakm::LyricsLines lines;
  const bool fromTags = links_.playback.lyricsFromTags == 1;
  // Tag lyrics without timings show a still page below any header items.
  if (fromTags && lyrics_.lyricTimes().isEmpty()) return StillPage(std::move(items));
  if (links_.CurrentKind() == kMp3Kind && !fromTags) {
    // The MP3 callback fills `lines`; when its result has zero low 16 bits, only the header items
    // remain.
    if (!mp3Lyrics_ || (mp3Lyrics_(lines) & 0xFFFF) == 0) return items;
  } else {
    lines = lyrics_.Lookup(position);
  }
  // During the first two seconds no lyric lines are drawn.
  if (lines.found == 0 || early) return items;
  if (oneLine_ == 1) {
    const QString caption = LineTest(lines);
    if (!caption.trimmed().isEmpty()) items.push_back({caption, color1_, 0});
    return items;
  }
  // The fit is rounded to the nearest line: a height of 62 with a line height of 12 gives 5.17, so
  // 5; a height of 66 gives 5.5, so 6, which LineCount then clamps to 5.
  const int fit = static_cast<int>(std::lround(static_cast<double>(Area().height()) / lineHeight_));
  int k = 0;
  for (const sKasiLines::Line& line : sKasiLines::LinesFor(lines, sKasiLines::LineCount(fit)))
    items.push_back({line.text, line.current ? color1_ : color2_, lineHeight_ * k++});
  return items;
}

// Unsynced lyrics from tags: their first lines, as many as the window holds, after the header.
std::vector<sKasi::Item> sKasi::StillPage(std::vector<Item> items) const {
  const QStringList& lines = lyrics_.untimedLines();
  // Unlike ItemsNow, this rounds down and keeps at least one line: 30 / 12 gives 2.
  const int fit = std::max(Area().height() / std::max(lineHeight_, 1), 1);
  for (int i = 0; i < lines.size() && i < fit; ++i)
    items.push_back({lines[i], i == 0 ? color1_ : color2_, i * lineHeight_});
  return items;
}

void sKasi::Timer1Tick() {
  FontTake();
  // The window hides while lyrics are not available; the timer is not stopped.
  if (links_.playback.lyricsAvailable != 1) {
    hide();
    return;
  }
  const int fit = static_cast<int>(std::lround(static_cast<double>(Area().height()) / lineHeight_));
  // Nothing is drawn when no line fits, unless the one-line style is in use.
  if (sKasiLines::LineCount(fit) <= 0 && oneLine_ != 1) return;
  const bool fromTags = links_.playback.lyricsFromTags == 1;
  const QString file =
      fromTags ? links_.CurrentFile() : mediakm::LyricsFileOf(links_.CurrentFile());
  if (!fromTags && !QFileInfo(file).isFile()) {
    // A missing lyrics file unloads the window, which stops the timer.
    Unload();
    return;
  }
  if (file != lastFile_) {
    // A new file rereads its header; tag lyrics have none, and the header gets its two seconds
    // again.
    header_ = fromTags ? QStringList() : sKasiLines::HeaderLines(file);
    lastFile_ = file;
    headerDone_ = false;
  }
  const std::vector<Item> items = ItemsNow();
  QString frame;
  for (const Item& item : items)
    frame += QStringLiteral("%1 %2 ").arg(item.top).arg(item.color) + item.text + u'\n';
  // After a clear, drawn_ is null, so the first tick draws even an empty frame. Storing ""
  // afterwards lets later empty frames compare equal and be skipped.
  if (frame == drawn_ && !drawn_.isNull()) return;
  drawn_ = frame.isNull() ? QStringLiteral("") : frame;
  shown_.clear();
  for (const Item& item : items) shown_ << item.text;
  AreaBackground();
  forms::PictureBox& area = Area();
  for (const Item& item : items) {
    QString text = item.text;
    STRVIEW::StrDraw(area, text, item.color, {0, item.top, area.width(), area.height()});
  }
  area.Refresh();
}

}  // namespace qrv::player
