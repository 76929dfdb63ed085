// The decoder library's state: the open file, its playback, a WAVE decode and the lyrics.
// Every public member locks the engine, so the routines may be called from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/vbmp3/Analyzer.h"
#include "platform/vbmp3/AudioFormat.h"
#include "platform/vbmp3/FileInfo.h"
#include "platform/vbmp3/vbmp3.h"

namespace qrv::mediakm {
class LyricsText;
}

namespace qrv::vbmp3 {

class PlaybackSource;
class WaveDecodeJob;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  bool SetDecodeOption(const Vbmp3DecodeOption& option);
  bool Open(const std::string& path, Vbmp3InfoRecord* info);
  void Play();
  void Stop();
  void Close();
  void Pause();
  void Restart();
  int State(int* position);
  void Seek(int seconds);
  void SetStepPitch(int speed, int pieceTenMs);
  bool SetLyricsFile(const std::string& path);
  bool Lyrics(Vbmp3LyricsRecord* record);
  void Wave(int32_t* left, int32_t* right);
  void Spectrum(int32_t* left, int32_t* right);
  bool DecodeWave(const std::string& outputPath);

 private:
  enum class Mode { Closed, Stopped, Playing, Paused, Decoding };

  AudioFormat ReducedFormat() const;
  std::unique_ptr<Decoder> OpenDecoder(const AudioFormat& output) const;
  void Detach();
  void StopLocked();
  bool EnsureSource();
  void ReapFinished();
  int PositionSeconds() const;  // as the library reports it
  int HeardSeconds() const;     // whole seconds heard

  std::mutex mutex_;
  Mode mode_ = Mode::Closed;
  Vbmp3DecodeOption option_{0, 0, 24000};        // options for the next open
  Vbmp3DecodeOption openOption_{0, 0, 24000};    // options the open file uses
  std::string path_;                             // the open file
  FileInfo info_;                                // what the open told
  std::shared_ptr<PlaybackSource> source_;       // the open file's playback
  bool attached_ = false;                        // source_ is attached to the audio output
  int speed_ = 1;                                // fast forward factor for the source
  int pieceTenMs_ = 5;                           // fast forward piece length, in 10 ms
  std::unique_ptr<WaveDecodeJob> job_;           // the running or last WAVE decode
  std::unique_ptr<mediakm::LyricsText> lyrics_;  // lyrics of the open file
  bool lyricsLoaded_ = false;
  Analyzer analyzer_;
};

}  // namespace qrv::vbmp3
