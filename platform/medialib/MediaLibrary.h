// The media library (libqrvmedia.so): everything that decodes over FFmpeg, loaded from the
// program folder the first time a medium is opened, so that starting the programs maps no FFmpeg
// library. Its one entry point hands out the factory below.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/audio/AudioOutput.h"
#include "platform/media/CdAudioReader.h"
#include "platform/media/MediaInfo.h"
#include "platform/media/PcmConverter.h"
#include "platform/media/Playback.h"

namespace qrv::medialib {

class MediaFactory {
 public:
  virtual ~MediaFactory() = default;

  // Opens `path` for playback, stopped at position 0; null when the file cannot be read or holds
  // nothing decodable. `formats`, when given, lists the demuxers allowed ("asf,avi").
  virtual std::unique_ptr<media::Playback> OpenPlayback(const QString& path,
                                                        const char* formats) const = 0;
  // A converter from 16-bit PCM of `rate` and `channels` to `out`; null when it cannot be made.
  virtual std::unique_ptr<media::PcmConverter> NewPcmConverter(int rate, int channels,
                                                               audio::DeviceFormat out) const = 0;
  // Opens `path` to be read as CD audio (a track file of a disc image); null when it holds no
  // decodable sound of known length.
  virtual std::unique_ptr<media::CdAudioReader> OpenCdAudio(const QString& path) const = 0;
  // What the local file `path` holds (length, streams, title), read from its container without
  // opening any decoder or sound output; nullopt when it cannot be read.
  virtual std::optional<media::MediaInfo> ProbeInfo(const QString& path) const = 0;
};

// The factory, loading the library on first use; null when the library cannot be loaded.
const MediaFactory* MediaLibrary();

inline constexpr char kMediaLibraryEntry[] = "qrv_media_factory";

}  // namespace qrv::medialib
