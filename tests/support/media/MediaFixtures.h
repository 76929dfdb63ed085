// Small media files made by the tests: WAVE, Standard MIDI Files, AVI (through libavformat) and
// CUE/BIN disc images, plus helpers to read what the disk audio driver wrote.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace qrv::mci::test {

// WAVE: a sine of `hertz` for `seconds`. `formatTag` 1 = integer PCM (8/16/24/32 bits), 3 = float
// (32 bits), 7 = mu-law (8 bits).
struct WaveSpec {
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  int formatTag = 1;
  double seconds = 1.0;
  double hertz = 440.0;
};
QByteArray MakeWave(const WaveSpec& spec);

// A Standard MIDI File built event by event (ticks are absolute, per track).
class MidiBuilder {
 public:
  MidiBuilder(int format, int division);
  int AddTrack();
  void Raw(int track, quint32 tick, const QByteArray& bytes);  // a complete event after the delta
  void Tempo(int track, quint32 tick, int microsPerQuarter);
  void Note(int track, int channel, int key, quint32 onTick, quint32 offTick);
  void Program(int track, int channel, int program, quint32 tick = 0);
  void EndAt(int track, quint32 tick);  // the end-of-track mark (default: the last event)
  QByteArray Build() const;

 private:
  struct Event {
    quint32 tick;
    int order;
    QByteArray bytes;
  };
  struct Track {
    std::vector<Event> events;
    quint32 end = 0;
  };
  int format_;
  int division_;
  int order_ = 0;
  std::vector<Track> tracks_;
};

// The MIDI file of the sequencer tests: division 480, 120 BPM for the first 960 ticks (1000 ms),
// then 240 BPM; ends at tick 1920 = 1500 ms. Notes (channel 0, piano): ticks 0-480 (0-500 ms),
// 1200-1440 (1125-1250 ms).
QByteArray MakeTempoChangeMidi();
inline constexpr int kTempoMidiLengthMs = 1500;
inline constexpr int kTempoMidiSecondNoteMs = 1125;

// An AVI of `frames` frames at 10 frames per second, 64 x 48 pixels, MJPEG; frame i is a grey of
// level FrameGrey(i). With sound: a 440 Hz mono sine over the same time (PCM 22050 Hz).
bool WriteAvi(const QString& path, int frames, bool withSound);
inline int FrameGrey(int frame) { return 20 + 20 * frame; }

// A larger AVI for measurements: MJPEG pictures with a moving pattern, stereo 44.1 kHz sound.
// The container and codecs may be changed for other video files: "mpeg" with "mpeg1video" and
// "mp2" (an MPEG program stream), or "asf" with "msmpeg4" and "wmav2" (Windows Media). The sound
// is a 440 Hz sine over the pictures' time (whole encoder frames for codecs that need them).
struct AviSpec {
  int frames = 250;
  int framesPerSecond = 25;  // MPEG-1 takes only its standard rates (25 is one)
  int width = 320;
  int height = 240;
  bool sound = true;
  int sampleRate = 44100;
  int channels = 2;
  bool pattern = true;  // a moving pattern (false: flat greys as above)
  const char* muxer = "avi";
  const char* videoEncoder = "mjpeg";
  const char* audioEncoder = "pcm_s16le";
};
bool WriteAvi(const QString& path, const AviSpec& spec);

// An encoded 440 Hz sine of `seconds` (a second channel holds 660 Hz), through libavformat: an
// MP3 ("mp3" with "libmp3lame", whose length header makes the length exact), Windows Media
// audio ("asf" with "wmav2"), or any other muxer and sound encoder pair ("flac" with "flac",
// "ogg" with "libopus" at 48 kHz), fed in a sample format the encoder takes.
struct ToneSpec {
  const char* muxer = "mp3";
  const char* encoder = "libmp3lame";
  double seconds = 1.0;
  int rate = 44100;
  int channels = 1;
  int bitRate = 32000;
  // Written as to a pipe, which the muxer cannot go back in: an ASF header then holds no
  // duration (and is marked as a broadcast), an MP3 no length header.
  bool streamed = false;
};
bool WriteTone(const QString& path, const ToneSpec& spec);

// A denser MIDI file for measurements: `seconds` of sixteenth notes on piano, strings, bass and
// drums at 120 BPM.
QByteArray MakeBusyMidi(int seconds);

// A disc image of the given tracks, one after the other: `sectors` of 1/75 s each, an audio
// track holding a sine of `hertz` (0: silence), a data track for a negative `hertz`. Writes
// `<dir>/disc.bin` and returns the path of the CUE sheet `<dir>/disc.cue` (empty on failure).
struct DiscTrack {
  int sectors;
  double hertz;
};
QString WriteDiscImage(const QString& dir, const std::vector<DiscTrack>& tracks);
// The disc of the device tests: track 1 data (2 s), then audio tracks of 2 s (440 Hz),
// 3 s (880 Hz) and 1 s (1320 Hz).
QString WriteDiscImage(const QString& dir);

// The float samples the disk audio driver wrote to `path`.
std::vector<float> ReadFloats(const QString& path);
// Peak absolute value.
float Peak(const std::vector<float>& samples);
// Seconds from the first to the last frame of interleaved `samples` louder than `threshold` in
// any channel; 0 when none is.
double SoundingSeconds(const std::vector<float>& samples, int channels, int rate,
                       float threshold = 0.02f);
// Frequency of the sound in channel 0 of interleaved `samples`, estimated from zero crossings of
// the parts that are not silent.
double DominantHertz(const std::vector<float>& samples, int channels, int rate);

}  // namespace qrv::mci::test
