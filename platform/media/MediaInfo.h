// The description of an open media file, shared by the media library and its users.
#pragma once

#include <QString>

namespace qrv::media {

// What a media file holds, as far as playback needs it.
struct MediaInfo {
  qint64 durationMs = 0;  // whole file, in milliseconds (0 when unknown)
  bool hasAudio = false;  // an audio stream with a decoder
  bool hasVideo = false;  // a video stream with a decoder (cover pictures are not video)
  int width = 0;          // video frame size in pixels
  int height = 0;
  double frameRate = 0.0;  // video frames per second (0 without video)
  qint64 frameCount = 0;   // video frames in the file (estimated from the length when unknown)
  QString formatName;      // libavformat's short name of the container ("avi", "wav", ...)
  QString title;           // the container's title tag (empty when it has none)
  double startMs = 0.0;    // timestamp of the file's first moment; positions count from here
};

}  // namespace qrv::media
