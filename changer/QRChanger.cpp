// Takes the queued files in order: asks before replacing an output, converts into a part file,
// and gives the part file its final name only when the conversion completed.
#include "changer/QRChanger.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "changer/MP3DLite.h"
#include "changer/Messages.h"
#include "changer/VBWAV2WMA.h"
#include "platform/forms/MessageBox.h"

namespace qrv::changer {

// The command line decides the mode and the queue. The mode chooses the library. An event loop
// then runs until the changer emits Done.
int QRChanger::Main(const QStringList& arguments, const QString& libraryFolder) {
  const StartLine line = ReadCommandLine(arguments);
  std::unique_ptr<Conversion> conversion = LoadConversion(line.mode, libraryFolder);
  // A library that cannot be loaded ends the program with 1; its message was already shown.
  if (!conversion) return 1;
  QRChanger changer(line, *conversion);
  QEventLoop loop;
  connect(&changer, &QRChanger::Done, &loop, &QEventLoop::quit);
  changer.Start();
  const int code = loop.exec();
  // A non-zero code given to the loop wins. Otherwise any failed file makes the exit code 1.
  return code != 0 ? code : changer.AnyFailed() ? 1 : 0;
}

std::unique_ptr<Conversion> QRChanger::LoadConversion(const QString& mode,
                                                      const QString& libraryFolder) {
  // Only "B" selects the WMA encoder. Every other mode, "A" included, decodes MP3.
  if (mode == u"B") {
    auto encoder = std::make_unique<VBWAV2WMA>();
    if (encoder->Load(libraryFolder)) return encoder;
    forms::MsgBox(Messages::EncoderMissing());
    return nullptr;
  }
  auto decoder = std::make_unique<MP3DLite>();
  if (decoder->Load(libraryFolder)) return decoder;
  forms::MsgBox(Messages::Mp3Err());
  return nullptr;
}

QRChanger::QRChanger(const StartLine& line, Conversion& conversion)
    : mode_(line.mode), queue_(line.files), conversion_(conversion) {}

// The suffix is appended, not substituted: "/m/a.mp3" becomes "/m/a.mp3.wav" in mode A and
// "/m/a.mp3.asf" in mode B.
QString QRChanger::OutputName(const QString& mode, const QString& input) {
  return input + (mode == u"B" ? QStringLiteral(".asf") : QStringLiteral(".wav"));
}

QString QRChanger::PartName(const QString& output) { return output + QStringLiteral(".part"); }

void QRChanger::Start() {
  state_ = 5;
  // Deferring NextFile until the loop runs means Done, and with it the loop's quit, cannot fire
  // before loop.exec() has started.
  QTimer::singleShot(0, this, &QRChanger::NextFile);
}

void QRChanger::NextFile() {
  // A file that does not start (a declined overwrite or a failed Begin) is skipped and the next
  // one is tried. A started file returns here, and Ended resumes the queue later. While state_ is
  // 1 a stray call does nothing.
  while (state_ == 5 && !queue_.isEmpty()) {
    const QString input = queue_.takeFirst();
    if (Take(input)) return;
  }
  // With an empty queue the library is released and Done emitted. An empty command line gets here
  // at once.
  if (state_ == 5) {
    conversion_.End();
    emit Done();
  }
}

// Starts converting `input` and shows the window; false when it does not start.
bool QRChanger::Take(const QString& input) {
  const QString output = OutputName(mode_, input);
  // A declined overwrite skips the file without counting it as failed.
  if (QFile::exists(output) &&
      forms::MsgBox(Messages::Overwrite(output), forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes)
    return false;
  const QString part = PartName(output);
  // A part file left from an earlier run is removed so the conversion writes into a fresh file.
  QFile::remove(part);
  qint32 total = 0;
  if (!conversion_.Begin(input, part, total)) {
    QFile::remove(part);
    Failed(Messages::NotConverted(input));
    return false;
  }
  state_ = 1;
  current_ = input;
  output_ = output;
  // The waiting count is taken after takeFirst, so it leaves out the current file. With three
  // files given, the first window shows 2.
  view_ = new MainView(conversion_, {current_, output_, static_cast<qint32>(queue_.size()), total});
  connect(view_, &MainView::Ended, this, &QRChanger::Ended);
  view_->show();
  return true;
}

// A completed part file takes the output's name; anything else leaves no output behind.
void QRChanger::Ended(Conversion::Outcome outcome) {
  const QString part = PartName(output_);
  if (outcome == Conversion::Outcome::Cancelled) {
    QFile::remove(part);
  } else if (outcome == Conversion::Outcome::Failed || !QFile::exists(part) ||
             (QFile::exists(output_) && !QFile::remove(output_)) || !QFile::rename(part, output_)) {
    QFile::remove(part);
    Failed(Messages::NotWritten(output_));
  }
  state_ = 5;
  // The next file is deferred, so the window's Ended emission returns before a new window is made.
  QTimer::singleShot(0, this, &QRChanger::NextFile);
}

void QRChanger::Failed(const QString& message) {
  // The flag is set before the modal message, so AnyFailed already holds while it shows.
  anyFailed_ = true;
  forms::MsgBox(message);
}

}  // namespace qrv::changer
