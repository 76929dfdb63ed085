// The information panel: its data (information lines, colour tables, title state) and the
// drawing of the title line, times, track counters, frame rate and status glyph.
#pragma once

#include <QFont>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "player/display/ColumnReveal.h"
#include "player/display/FaceBoxes.h"
#include "player/display/TENSOU.h"

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {
struct SettingsRecord;
struct SkinLayout;
}  // namespace qrv::player

namespace qrv::display {

// 256 colours in COLORREF layout, index 0 at the top row of a text.
using ColorTable = std::array<std::int32_t, 256>;

// Targets of the table builders.
inline constexpr std::int16_t kAnalyzerTable = 0;
inline constexpr std::int16_t kInfoTable = 1;
inline constexpr std::int16_t kPreviewTable = 2;

// What `GradTextDraw` draws: the box, its buffer and its fallback ramp.
enum class GradMember {
  ElapsedTime,  // Ptime with TIM
  TotalTime,    // PAllselect with PALL
  FrameRate,    // Pselect with P4
};

// The title line's state; lives as long as the main window.
struct TitleState {
  std::int32_t PosX = 0;         // left edge of the title text in p2, pixels
  std::int32_t PosY = 0;         // vertical position; always 0
  std::int16_t fits = 0;         // 1 when the title was narrower than p2 at the last tick
  std::int16_t phase = 0;        // standard mode: 0, 1, 3, 4 or 5
  std::int32_t passCounter = 0;  // how often the title has left the box; 0 at each play command
};

// The current entry as the title line sees it; the main window reads it from the play list
// model (`FileGet`, `TypeGet`) for the current play mode and entry number.
struct TitleTrack {
  std::int16_t playMode = 0;     // 0 single file, 1 play list, 2 audio CD
  std::int32_t entryNumber = 0;  // current entry, 1-based
  QString fileName;              // the current file; empty in audio-CD mode
  std::int32_t mediaKind = 0;    // media kind of the current entry (0 none)
};

// Pure colour-table formulas.
// The two-colour gradient: entry i is one step of (to - from) / 255 per channel past entry
// i - 1, starting one step past `from`, limited to 0..255.
ColorTable GradientTable(std::int32_t from, std::int32_t to);
// The rainbow sweep: entries 0..254 are items 6, 12, ..., 1530 of the six-run sweep (red,
// yellow, green, cyan, blue, magenta, red). Entry 255 is item 1536, the sweep's last (red).
ColorTable RainbowTable();

// The panel's data model and drawing. Owned by the player context; the main window hands it
// its boxes. Every drawing call runs on the user-interface thread, draws into the boxes' images
// pixel by pixel and refreshes each box it changed once.
class ANIMESYON {
 public:
  // `settings` is read for colours, font, modes and written only for the rainbow flags
  // ("HAL1", "HAL2") by the table builders; `skin` is read for the glyph colour, the blink
  // switch and the seek base-line colour.
  ANIMESYON(player::SettingsRecord& settings, const player::SkinLayout& skin);
  ANIMESYON(const ANIMESYON&) = delete;
  ANIMESYON& operator=(const ANIMESYON&) = delete;

  void BoxesSet(const FaceBoxes& boxes) { boxes_ = boxes; }
  const FaceBoxes& Boxes() const { return boxes_; }
  TENSOU& Tensou() { return tensou_; }

  // Information lines 1 to 4; other line numbers are ignored (read as empty).
  void InfoLineSet(int line, const QString& text);
  // The file the lines describe: the current file when a setter last wrote them (empty for
  // none). When the title line finds another file current (a second stop rewinds a list, a
  // skip while stopped, the end of a list), it gives the lines the play command's texts for
  // the file that is current now, so the title never mixes two tracks.
  void InfoLinesFileSet(const QString& file) { linesFile_ = file; }
  QString InfoLine(int line) const;

  ColorTable infoTable{};      // gradient text of the panel ("LCOLOR" to "RCOLOR" or rainbow)
  ColorTable analyzerTable{};  // analyzer and badge ("JCOLOR" to "KCOLOR" or rainbow)
  ColorTable previewTable{};   // colour previews of the options window
  TitleState title;

  // Colour tables. `GradientBuild` target: kAnalyzerTable (sets "HAL1" to 0), kInfoTable
  // (sets "HAL2" to 0), kPreviewTable (no flag). `RainbowBuild` target: kAnalyzerTable (sets
  // "HAL1" to 1) or kInfoTable ("HAL2" to 1); draw flag 0 draws the 256-line preview strip
  // into `preview` (may be null), whose last line stays black.
  void GradientBuild(std::int32_t from, std::int32_t to, std::int16_t target);
  void RainbowBuild(std::int32_t target, forms::PictureBox* preview, std::int16_t drawFlag);

  // Gradient text into Ptime / PAllselect / Pselect (the frame rate is padded to 4 chars).
  void GradTextDraw(GradMember member, const QString& text);
  // Reveals `text` into `target` in three interleaved column sweeps, printed into `buffer`
  // first; restore flag 255 copies the face picture behind the target before. The sweeps run
  // on a timer after the call returns (see `Reveals`).
  void RevealDraw(forms::PictureBox& target, forms::PictureBox& buffer, const QString& text,
                  std::int32_t restoreFlag);
  // The running reveals. Every drawing step that repaints a box first finishes the reveal
  // running on it, so the box ends as if the reveal had been drawn at once.
  ColumnReveal& Reveals() { return reveal_; }
  // Restores the target's clean background in two column sweeps, letting pending window
  // events run after each column.
  void WipeRestore(forms::PictureBox& target);
  // Both track counters in plain colour.
  void TrackNoDraw(const QString& number, const QString& count);
  // Renders the title sprite P6[0] and its mask P6[1].
  void SpriteBuild(const QString& text);
  // The play-state glyph: 1 playing, 2 stopped, 3 paused, 4 repeat, 5 intro, others (6) none.
  void StatusGlyphDraw(forms::PictureBox& box, std::int32_t color, std::int32_t state);

  // The main window's timer ticks and the controller's display steps.
  // `MOJI2`: one step of the title line (scroll or standard mode by "JMODE"). Returns the
  // timer's next interval in ms; 0 or less means the timer stops.
  int TitleTick(const TitleTrack& track);
  // A short notice over the title line (such as the volume while it changes): the title box
  // shows only `text` until the notice ends; the title line's ticks skip while it shows.
  void TitleNoticeShow(const QString& text);
  // The title box gets its clean face back; the next tick draws the title again.
  void TitleNoticeEnd();
  bool TitleNoticeShown() const { return titleNotice_; }
  // `JYOUT`: the glyph blink (off, on, off, ...) unless the skin switches blinking off.
  void StatusGlyphTick(std::int16_t playState);
  // Elapsed time, total time or frame rate: face background, then gradient or plain text in
  // "LCOLOR", refresh.
  void TimeShow(GradMember member, const QString& text);
  // The frame rate box: the counter followed by "/s".
  void FrameRateShow(std::int32_t frameCounter);
  // Both counters: revealed in gradient mode (PTRC1 with `restoreFirst`, PTRC2 without),
  // plain otherwise. Texts as made by `CounterText`.
  void TrackCountersDraw(const QString& number, const QString& count, std::int32_t restoreFirst);
  // The panel part of the controller's panel reset: clean face image taken again, boxes
  // repainted from the face, p2 shown, empty seek bar drawn.
  void PanelReset();

  // " 4:05": minutes below 10 with one leading blank, seconds below 10 with a leading "0".
  static QString TimeText(int minutes, int seconds);
  // A number padded on the left with blanks to three characters.
  static QString CounterText(std::int32_t n);

 private:
  void LinesFollow(const TitleTrack& track);
  int ScrollTick(const TitleTrack& track);
  int StandardTick();
  void TitleLineSubstitute(const TitleTrack& track);
  void TitleMove(int step);
  void TitleDrawPlain(const QString& text, int step);
  void TitleDrawSprite(int step);
  void TitleDrawBand(int step);
  void FaceCopy(forms::PictureBox& box);
  void PictureCopy(forms::PictureBox& box);
  int TitleWidth(const QString& text);

  // Everything the title sprite is made from, and the state of its three buffers (image cache
  // keys change with every change of an image). The title line builds the same sprite on every
  // tick; while this stays equal the buffers already hold it.
  struct SpriteSource {
    QString text;
    std::array<QFont, 3> fonts;      // sMOJI, P5, P6[1]
    std::array<QRgb, 6> colors{};    // back and fore colours of P5, P6[0], P6[1]
    ColorTable table{};              // the info table
    std::array<qint64, 3> images{};  // cache keys of P5, P6[0], P6[1]
    bool operator==(const SpriteSource&) const = default;
  };
  SpriteSource SpriteSourceNow(const QString& text) const;
  // The title width in the main window's font (`MOJIL`), measured for `text` in `font`.
  struct TitleMeasure {
    QString text;
    QFont font;
    int width = 0;
  };

  player::SettingsRecord& settings_;
  const player::SkinLayout& skin_;
  FaceBoxes boxes_;
  TENSOU tensou_;
  std::array<QString, 4> infoLines_;          // information lines 1 to 4
  QString linesFile_;                         // the file the lines describe, or empty
  ColumnReveal reveal_;                       // reveals still sweeping
  bool glyphOn_ = false;                      // the blink shows the glyph at the next tick
  bool titleNotice_ = false;                  // a notice covers the title line
  std::optional<SpriteSource> spriteBuilt_;   // what the sprite buffers hold
  std::optional<TitleMeasure> titleMeasure_;  // the last title width measured
};

}  // namespace qrv::display
