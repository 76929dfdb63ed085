// The column reveal's sweeps: printed text appears in a box column by column on a timer, so the
// window paints between columns and no caller waits for a sweep to end.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRgb>
#include <QTimer>
#include <optional>
#include <vector>

namespace qrv::forms {
class PictureBox;
}

namespace qrv::display {

// Runs every unfinished reveal, at most one per target box. A reveal draws the exactly black
// pixels of its printed image into its target in three interleaved left-to-right passes
// (columns 0, 3, 6, ..., then 1, 4, 7, ..., then 2, 5, 8, ...), one column of each running
// reveal per tick, refreshing the target after each column.
class ColumnReveal {
 public:
  // The interval between two columns: a 211-pixel title box is revealed in about a quarter of
  // a second.
  static constexpr int kColumnMs = 1;

  // One colour per row of the target; a row without a colour stays as it is.
  using RowColors = std::vector<std::optional<QRgb>>;

  ColumnReveal();
  ColumnReveal(const ColumnReveal&) = delete;
  ColumnReveal& operator=(const ColumnReveal&) = delete;

  // Starts revealing `printed` into `target`. A reveal still running on the same box is
  // finished at once first, so the box ends as if the two had run one after the other.
  void Start(forms::PictureBox& target, const QImage& printed, RowColors rows);
  // Draws what remains of the reveal running on `target` at once; nothing when none runs.
  void Finish(const forms::PictureBox& target);
  bool Running() const { return !sweeps_.empty(); }
  bool Running(const forms::PictureBox& target) const;
  // One column of every running reveal: the timer's tick.
  void Step();

 private:
  struct Sweep {
    QPointer<forms::PictureBox> target;  // null once the box is gone: the sweep ends
    QImage printed;                      // the text as printed, black on a lighter ground
    RowColors rows;
    int width = 0;  // the target's width when the reveal started
    int pass = 0;   // 0, 1, 2; 3 when done
    int x = 0;      // the next column of this pass
  };
  // Draws the next column; false when the sweep has nothing left to draw.
  static bool Column(Sweep& sweep);
  void Settled();

  std::vector<Sweep> sweeps_;
  QTimer timer_;
};

}  // namespace qrv::display
