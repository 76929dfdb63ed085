// The decoder library's state: the open file, its playback, a WAVE decode and the lyrics.
// Every public member locks the engine, so the routines may be called from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/mp3engine/Analyzer.h"
#include "platform/mp3engine/AudioFormat.h"
#include "platform/mp3engine/FileInfo.h"
#include "platform/mp3engine/Mp3Engine.h"
#include "platform/mp3engine/Vbmp3Records.h"

namespace qrv::lyrics {
class LyricsText;
}

namespace qrv::mp3engine {

class PlaybackSource;
class WaveDecodeJob;

class Engine final : public Mp3Engine {
 public:
  Engine();
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  bool SetDecodeOption(const Vbmp3DecodeOption& option) override;
  bool Open(const std::string& path, Vbmp3InfoRecord* info) override;
  void Play() override;
  void Stop() override;
  void Close() override;
  void Pause() override;
  void Restart() override;
  int State(int* position) override;
  void Seek(int seconds) override;
  void SetStepPitch(int speed, int pieceTenMs) override;
  bool SetLyricsFile(const std::string& path) override;
  bool Lyrics(Vbmp3LyricsRecord* record) override;
  void Wave(int32_t* left, int32_t* right) override;
  void Spectrum(int32_t* left, int32_t* right) override;
  bool DecodeWave(const std::string& outputPath) override;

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
  Vbmp3DecodeOption option_{0, 0, 24000};       // options for the next open
  Vbmp3DecodeOption openOption_{0, 0, 24000};   // options the open file uses
  std::string path_;                            // the open file
  FileInfo info_;                               // what the open told
  std::shared_ptr<PlaybackSource> source_;      // the open file's playback
  bool attached_ = false;                       // source_ is attached to the audio output
  int speed_ = 1;                               // fast forward factor for the source
  int pieceTenMs_ = 5;                          // fast forward piece length, in 10 ms
  std::unique_ptr<WaveDecodeJob> job_;          // the running WAVE decode
  bool decodeFailed_ = false;                   // the last WAVE decode could not be completed
  std::unique_ptr<lyrics::LyricsText> lyrics_;  // lyrics of the open file
  bool lyricsLoaded_ = false;
  Analyzer analyzer_;
};

}  // namespace qrv::mp3engine
