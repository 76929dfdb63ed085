// One way of converting files, driven by the converter one file at a time.
#pragma once

#include <QString>
#include <QtGlobal>

namespace qrv::changer {

class Conversion {
 public:
  enum class Poll {
    Finished,  // the output is complete (or the library went idle)
    Failed,    // the library stopped without completing the output
    Running,   // `position` holds how far it got, in the unit of the total
    NoChange,  // nothing to report this time
  };
  // How the conversion of one file ended.
  enum class Outcome { Completed, Failed, Cancelled };

  virtual ~Conversion() = default;
  // Starts converting `input` into `output`; false when it does not start. `total` is the
  // length in the library's unit, the 100 % mark of the progress (0 when unknown).
  virtual bool Begin(const QString& input, const QString& output, qint32& total) = 0;
  virtual Poll Tick(qint32& position) = 0;
  // Stops the running conversion.
  virtual void Cancel() = 0;
  // Releases the library after the last file.
  virtual void End() = 0;
};

}  // namespace qrv::changer
