// Decodes MP3 files to WAVE files with the MP3 library's own worker; polled for the position.
#include "changer/MP3DLite.h"

#include "platform/loader/ResolveByName.h"

namespace qrv::changer {

using loader::ResolveByName;

bool MP3DLite::Load(const QString& folder) {
  library_.setFileName(folder + QStringLiteral("libvbmp3.so"));
  Routines r;
  const bool bound = library_.load() && ResolveByName(library_, "vbmp3_init", r.init) &&
                     ResolveByName(library_, "vbmp3_free", r.free) &&
                     ResolveByName(library_, "vbmp3_open", r.open) &&
                     ResolveByName(library_, "vbmp3_decodeWave", r.decodeWave) &&
                     ResolveByName(library_, "vbmp3_getState", r.getState) &&
                     ResolveByName(library_, "vbmp3_stop", r.stop) &&
                     ResolveByName(library_, "vbmp3_close", r.close);
  if (!bound) return false;
  r_ = r;
  r_.init();
  return true;
}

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

void MP3DLite::End() { r_.free(); }

}  // namespace qrv::changer
