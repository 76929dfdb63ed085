// Takes the queued files in order: asks before replacing an output, converts into a part file,
// and gives the part file its final name only when the conversion completed.
#include "changer/QRChanger.h"

#include <QFile>
#include <QTimer>

#include "changer/MP3DLite.h"
#include "changer/Messages.h"
#include "changer/VBWAV2WMA.h"
#include "platform/forms/MessageBox.h"

namespace qrv::changer {

std::unique_ptr<Conversion> QRChanger::LoadConversion(const QString& mode,
                                                      const QString& libraryFolder) {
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

QString QRChanger::OutputName(const QString& mode, const QString& input) {
  return input + (mode == u"B" ? QStringLiteral(".asf") : QStringLiteral(".wav"));
}

QString QRChanger::PartName(const QString& output) { return output + QStringLiteral(".part"); }

void QRChanger::Start() {
  state_ = 5;
  QTimer::singleShot(0, this, &QRChanger::NextFile);
}

void QRChanger::NextFile() {
  while (state_ == 5 && !queue_.isEmpty()) {
    const QString input = queue_.takeFirst();
    if (Take(input)) return;
  }
  if (state_ == 5) {
    conversion_.End();
    emit Done();
  }
}

// Starts converting `input` and shows the window; false when it does not start.
bool QRChanger::Take(const QString& input) {
  const QString output = OutputName(mode_, input);
  if (QFile::exists(output) &&
      forms::MsgBox(Messages::Overwrite(output), forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes)
    return false;
  const QString part = PartName(output);
  QFile::remove(part);
  qint32 total = 0;
  if (!conversion_.Begin(input, part, total)) {
    QFile::remove(part);
    if (mode_ != u"B") forms::MsgBox(Messages::NotConverted(input));
    return false;
  }
  state_ = 1;
  current_ = input;
  output_ = output;
  view_ = new MainView(conversion_, {current_, output_, static_cast<qint32>(queue_.size()), total});
  connect(view_, &MainView::Ended, this, &QRChanger::Ended);
  view_->show();
  return true;
}

void QRChanger::Ended(bool cancelled) {
  const QString part = PartName(output_);
  if (cancelled) {
    QFile::remove(part);
  } else if (!QFile::exists(part) || (QFile::exists(output_) && !QFile::remove(output_)) ||
             !QFile::rename(part, output_)) {
    QFile::remove(part);
    forms::MsgBox(Messages::NotWritten(output_));
  }
  state_ = 5;
  QTimer::singleShot(0, this, &QRChanger::NextFile);
}

}  // namespace qrv::changer
