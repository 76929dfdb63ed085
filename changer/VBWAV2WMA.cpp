// Encodes WAVE files to ASF files with WMA audio on the library's worker; polled for progress.
#include "changer/VBWAV2WMA.h"

#include <cstring>

#include "platform/text/CodePage.h"

namespace qrv::changer {
namespace {

// The trimmed text in the code page, NUL terminated, the rest of the field blanks.
template <std::size_t N>
void PutText(char (&field)[N], const QString& text) {
  std::memset(field, ' ', N);
  // At most N-1 bytes are kept, so the NUL always fits. For N = 8 and "ab", the field gets 'a',
  // 'b', NUL and five blanks.
  const QByteArray bytes = text::ToCp932Lossy(text.trimmed()).left(N - 1);
  std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  field[bytes.size()] = '\0';
}

}  // namespace

bool VBWAV2WMA::Load(const QString& folder) {
  // Bind connects the routines, and init runs only after the library has loaded.
  if (!library_.Load(folder, r_, Bind)) return false;
  r_.init();
  return true;
}

// Each routine is looked up by its exported name and stored in the matching pointer of `r`.
void VBWAV2WMA::Bind(loader::RoutineBinder& bind, Routines& r) {
  bind("vbww_init", r.init);
  bind("vbww_free", r.free);
  bind("vbww_encodeOpen", r.encodeOpen);
  bind("vbww_encodeStart", r.encodeStart);
  bind("vbww_getEncodeState", r.getEncodeState);
  bind("vbww_encodeStop", r.encodeStop);
}

// The same option block is built for every file. The reserved field is zero, and each text field
// is filled through PutText.
VbwwEncodeOption VBWAV2WMA::Options() {
  VbwwEncodeOption option{};
  option.bitRate = 128;
  option.sampleRate = 44100;
  option.channels = 2;
  option.writeTexts = 1;
  option.reserved = 0;
  PutText(option.title, QStringLiteral("クリップ"));
  PutText(option.author, QStringLiteral("制作者"));
  PutText(option.copyright, QStringLiteral("著作権"));
  PutText(option.description, QStringLiteral("説明"));
  PutText(option.rating, QStringLiteral("規制"));
  return option;
}

bool VBWAV2WMA::Begin(const QString& input, const QString& output, qint32& total) {
  const VbwwEncodeOption option = Options();
  VbwwInfoRecord info{};
  // A zero result from encodeOpen refuses the file before any encoding starts.
  if (r_.encodeOpen(input.toLocal8Bit().constData(), output.toLocal8Bit().constData(), &info,
                    &option) == 0)
    return false;
  r_.encodeStart();
  // The total here is in milliseconds, while the MP3 decoder's is in seconds. The window divides
  // the position by the total, so each conversion only needs to report both in its own unit.
  total = info.totalMs;
  return true;
}

Conversion::Poll VBWAV2WMA::Tick(qint32& position) {
  int32_t progress = 0;
  // State 0 ends the file, and the library is freed right there. State 1 carries the progress. Any
  // other state reports nothing, so this conversion never returns Failed.
  switch (r_.getEncodeState(&progress)) {
    case 0:
      r_.free();
      return Poll::Finished;
    case 1:
      position = progress;
      return Poll::Running;
    default:
      return Poll::NoChange;
  }
}

// Only the encoder is stopped here. QRChanger removes the part file after the Cancelled outcome.
void VBWAV2WMA::Cancel() { r_.encodeStop(); }

void VBWAV2WMA::End() { r_.free(); }

}  // namespace qrv::changer
