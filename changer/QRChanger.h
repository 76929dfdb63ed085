// The converter's main module: the queue of files, converted one after another.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "changer/CommandLine.h"
#include "changer/Conversion.h"
#include "changer/MainView.h"

namespace qrv::changer {

class QRChanger final : public QObject {
  Q_OBJECT

 public:
  // The program once its application object exists: converts the files of `arguments` with the
  // libraries of `libraryFolder` and returns the exit code, 1 when any file did not convert (a
  // file the user cancelled or chose not to replace does not count), else 0.
  static int Main(const QStringList& arguments, const QString& libraryFolder);

  // The conversion for the mode, loaded from `libraryFolder`; null (after its message) when the
  // library cannot be loaded.
  static std::unique_ptr<Conversion> LoadConversion(const QString& mode,
                                                    const QString& libraryFolder);

  // Converts the files of `line` with `conversion` (not owned).
  QRChanger(const StartLine& line, Conversion& conversion);

  // Takes the next file as soon as the program runs its event loop; Done() follows the last.
  void Start();

  static QString OutputName(const QString& mode, const QString& input);
  // Where the output is written until it is complete.
  static QString PartName(const QString& output);

  qint16 State() const { return state_; }
  // True once a file did not convert (a file the user cancelled or chose not to replace is not
  // counted).
  bool AnyFailed() const { return anyFailed_; }
  MainView* View() const { return view_; }

 signals:
  // The queue is empty and the library released.
  void Done();

 private:
  void NextFile();
  bool Take(const QString& input);
  void Ended(Conversion::Outcome outcome);
  void Failed(const QString& message);

  QString mode_;
  QStringList queue_;
  Conversion& conversion_;
  qint16 state_ = 5;  // 5 ready for the next file, 1 converting
  QString current_, output_;
  bool anyFailed_ = false;
  QPointer<MainView> view_;
};

}  // namespace qrv::changer
