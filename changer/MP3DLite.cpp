// Decodes MP3 files to WAVE files with the MP3 library's own worker; polled for the position.
#include "changer/MP3DLite.h"

namespace qrv::changer {

bool MP3DLite::Load(const QString& folder) {
  if (!library_.Load(folder, r_, vbmp3::BindRoutines)) return false;
  r_.init();
  return true;
}

// Only a name ending in "mp3" (any case) reaches decodeWave, and only the low 16 bits of its
// result count. A zero length also refuses the file, so "a.MP3" with totalSeconds 0 is stopped,
// closed and refused.
bool MP3DLite::Begin(const QString& input, const QString& output, qint32& total) {
  Vbmp3InfoRecord info{};
  r_.open(input.toLocal8Bit().constData(), &info);
  const bool started = input.endsWith(QStringLiteral("mp3"), Qt::CaseInsensitive) &&
                       (r_.decodeWave(output.toLocal8Bit().constData()) & 0xFFFF) != 0;
  total = info.totalSeconds;
  if (started && total != 0) return true;
  r_.stop();
  r_.close();
  return false;
}

// A non-zero state is still decoding, and `now` is the position. At zero the file is stopped and
// closed, and the state's position value tells failure from completion.
Conversion::Poll MP3DLite::Tick(qint32& position) {
  int32_t now = 0;
  if (r_.getState(&now) != 0) {
    position = now;
    return Poll::Running;
  }
  r_.stop();
  r_.close();
  return now == VBMP3_DECODE_FAILED ? Poll::Failed : Poll::Finished;
}

void MP3DLite::Cancel() {
  r_.stop();
  r_.close();
}

// Called once, after the last file of the queue.
void MP3DLite::End() { r_.free(); }

}  // namespace qrv::changer
