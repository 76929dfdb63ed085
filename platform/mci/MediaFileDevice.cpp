// A file device over the media library's playback (FFmpeg): the base of waveaudio and avivideo.
#include "platform/mci/MediaFileDevice.h"

#include <QFileInfo>

#include "platform/medialib/MediaLibrary.h"

namespace qrv::mci {

int MediaFileDevice::OpenMedia(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return kFileNotFound;
  if (!info.isFile() || !info.isReadable()) return kFileRead;
  const medialib::MediaFactory* library = medialib::MediaLibrary();
  if (!library) return kCannotLoadDriver;  // nothing decodes without the media library
  playback_ = library->OpenPlayback(path, nullptr);
  return playback_ ? kOk : kInvalidFile;
}

int WaveAudioDevice::Open(const QString& path) {
  if (const int error = OpenMedia(path)) return error;
  // A WAVE file only: the WAVE container holds PCM or any compressed format FFmpeg decodes.
  const media::MediaInfo& info = Playback().Info();
  return info.hasAudio && info.formatName == QLatin1String("wav") ? kOk : kInvalidFile;
}

}  // namespace qrv::mci
