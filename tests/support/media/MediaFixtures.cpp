// Small media files made by the tests, and helpers to read the disk audio driver's output.
#include "support/media/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/media/FfmpegHandles.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace qrv::mci::test {
namespace {

// Little-endian, low byte first as RIFF requires: 0x1234 becomes 34 12.
void Put16(QByteArray* out, quint16 v) {
  out->append(static_cast<char>(v & 0xFF));
  out->append(static_cast<char>(v >> 8));
}
// Low half first, so the whole value comes out little-endian.
void Put32(QByteArray* out, quint32 v) {
  Put16(out, static_cast<quint16>(v & 0xFFFF));
  Put16(out, static_cast<quint16>(v >> 16));
}
// Most significant byte first, as MIDI chunk lengths need: 6 becomes 00 00 00 06.
void PutBig32(QByteArray* out, quint32 v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->append(static_cast<char>((v >> shift) & 0xFF));
}

// Mu-law byte of x clamped to -1..1, bitwise inverted at the end. For x = 0 the biased value is
// 0x84, the exponent falls to 0, the mantissa (0x84 >> 3) & 0x0F is 0, and the byte is 0xFF.
quint8 MuLaw(float x) {
  const int bias = 0x84;
  int sample = static_cast<int>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32635));
  const int sign = sample < 0 ? 0x80 : 0;
  if (sample < 0) sample = -sample;
  sample += bias;
  int exponent = 7;
  // Bits 14 down to 8 give exponents 7 down to 1 for the highest one set; when none is set it
  // stays 0.
  for (int mask = 0x4000; (sample & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
  const int mantissa = (sample >> (exponent + 3)) & 0x0F;
  return static_cast<quint8>(~(sign | (exponent << 4) | mantissa));
}

// formatTag is tested before bits, so mu-law and float ignore spec.bits. 8-bit PCM is unsigned
// around 128: x = 0.5 gives 128 + 64 = 192.
void PutSample(QByteArray* out, const WaveSpec& spec, float x) {
  if (spec.formatTag == 7) {
    out->append(static_cast<char>(MuLaw(x)));
  } else if (spec.formatTag == 3) {
    quint32 bits = 0;
    std::memcpy(&bits, &x, 4);
    Put32(out, bits);
  } else if (spec.bits == 8) {
    out->append(static_cast<char>(128 + std::lround(x * 127)));
  } else {
    const int bytes = spec.bits / 8;
    // Scaled to the width's largest positive value and written as the low bytes of the two's
    // complement: 24 bits and x = 0.5 give 4194304, bytes 00 00 40.
    const auto v = static_cast<qint64>(std::llround(x * ((1LL << (spec.bits - 1)) - 1)));
    for (int i = 0; i < bytes; ++i) out->append(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
}

}  // namespace

// Frames are rate times seconds, rounded: 44100 and 1.0 give 44100; every channel gets the same
// half-scale sine sample.
QByteArray MakeWave(const WaveSpec& spec) {
  const int frames = static_cast<int>(std::lround(spec.rate * spec.seconds));
  const int bytesPerSample = spec.bits / 8;
  QByteArray data;
  for (int i = 0; i < frames; ++i) {
    const float x = 0.5f * static_cast<float>(std::sin(2 * M_PI * spec.hertz * i / spec.rate));
    for (int c = 0; c < spec.channels; ++c) PutSample(&data, spec, x);
  }
  QByteArray wave("RIFF");
  const bool extraSize = spec.formatTag != 1;  // non-PCM formats carry cbSize
  // Counts everything after this field: WAVE, the fmt chunk and the data chunk. One second of
  // 16-bit stereo PCM: 4 + 8 + 16 + 8 + 176400 = 176436.
  Put32(&wave, static_cast<quint32>(4 + 8 + (extraSize ? 18 : 16) + 8 + data.size()));
  wave.append("WAVEfmt ");
  Put32(&wave, extraSize ? 18 : 16);
  Put16(&wave, static_cast<quint16>(spec.formatTag));
  Put16(&wave, static_cast<quint16>(spec.channels));
  Put32(&wave, static_cast<quint32>(spec.rate));
  // Byte rate and block align come from bits / 8, so bits must be a multiple of 8: 44100 Hz stereo
  // 16-bit gives 176400 and 4.
  Put32(&wave, static_cast<quint32>(spec.rate * spec.channels * bytesPerSample));
  Put16(&wave, static_cast<quint16>(spec.channels * bytesPerSample));
  Put16(&wave, static_cast<quint16>(spec.bits));
  if (extraSize) Put16(&wave, 0);
  wave.append("data");
  Put32(&wave, static_cast<quint32>(data.size()));
  return wave + data;
}

MidiBuilder::MidiBuilder(int format, int division) : format_(format), division_(division) {}

int MidiBuilder::AddTrack() {
  tracks_.emplace_back();
  return static_cast<int>(tracks_.size()) - 1;
}

// order_ counts across all tracks and only records insertion order; the track's end moves up to
// the latest tick, never down.
void MidiBuilder::Raw(int track, quint32 tick, const QByteArray& bytes) {
  tracks_[track].events.push_back({tick, order_++, bytes});
  tracks_[track].end = std::max(tracks_[track].end, tick);
}

// Tempo meta event: FF 51 03, then microseconds per quarter note as three big-endian bytes, so
// 500000 gives 07 A1 20.
void MidiBuilder::Tempo(int track, quint32 tick, int micros) {
  QByteArray bytes("\xFF\x51\x03", 3);
  bytes.append(static_cast<char>(micros >> 16));
  bytes.append(static_cast<char>((micros >> 8) & 0xFF));
  bytes.append(static_cast<char>(micros & 0xFF));
  Raw(track, tick, bytes);
}

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values) bytes.append(static_cast<char>(v));
  return bytes;
}

}  // namespace

// The channel is ORed into the status byte, so it must be 0-15; note-on has velocity 100, note-off
// velocity 0.
void MidiBuilder::Note(int track, int channel, int key, quint32 onTick, quint32 offTick) {
  Raw(track, onTick, Bytes({0x90 | channel, key, 100}));
  Raw(track, offTick, Bytes({0x80 | channel, key, 0}));
}

void MidiBuilder::Program(int track, int channel, int program, quint32 tick) {
  Raw(track, tick, Bytes({0xC0 | channel, program}));
}

void MidiBuilder::EndAt(int track, quint32 tick) {
  tracks_[track].end = std::max(tracks_[track].end, tick);
}

// Header chunk: length 6, then format, track count and division as big-endian 16-bit values.
QByteArray MidiBuilder::Build() const {
  QByteArray out("MThd");
  PutBig32(&out, 6);
  out.append(static_cast<char>(0)).append(static_cast<char>(format_));
  out.append(static_cast<char>(tracks_.size() >> 8)).append(static_cast<char>(tracks_.size()));
  out.append(static_cast<char>(division_ >> 8)).append(static_cast<char>(division_ & 0xFF));
  // Each track is a copy, so sorting leaves tracks_ as built and Build can run again.
  for (Track track : tracks_) {
    // Stable, so events on one tick keep their insertion order: a note-off and a note-on added at
    // the same tick stay in that order.
    std::stable_sort(track.events.begin(), track.events.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    // Added after sorting: end is at least every event tick, so the end-of-track mark comes last
    // and its delta is never negative.
    track.events.push_back({track.end, order_, QByteArray("\xFF\x2F\x00", 3)});
    QByteArray body;
    quint32 last = 0;
    for (const Event& event : track.events) {
      quint32 delta = event.tick - last;
      last = event.tick;
      // Variable-length delta: 7 bits a byte, most significant first, bit 7 set on all but the
      // last byte; 480 (0x1E0) gives 83 60.
      QByteArray varlen(1, static_cast<char>(delta & 0x7F));
      while ((delta >>= 7) != 0) varlen.prepend(static_cast<char>(0x80 | (delta & 0x7F)));
      body += varlen + event.bytes;
    }
    out.append("MTrk");
    PutBig32(&out, static_cast<quint32>(body.size()));
    out += body;
  }
  return out;
}

QByteArray MakeTempoChangeMidi() {
  MidiBuilder midi(1, 480);
  const int conductor = midi.AddTrack();
  midi.Tempo(conductor, 0, 500000);
  midi.Tempo(conductor, 960, 250000);
  midi.EndAt(conductor, 1920);
  const int piano = midi.AddTrack();
  midi.Program(piano, 0, 0);
  midi.Note(piano, 0, 60, 0, 480);
  midi.Note(piano, 0, 64, 1200, 1440);
  midi.EndAt(piano, 1900);
  return midi.Build();
}

namespace {

using media::CodecContextPtr;
using media::FramePtr;
using media::PacketPtr;

// The AVIO context is closed here only when avio_open made it; with AVFMT_FLAG_CUSTOM_IO it
// belongs to the PipeOutput.
struct OutputContextDeleter {
  void operator()(AVFormatContext* context) const {
    if (context->pb != nullptr && (context->flags & AVFMT_FLAG_CUSTOM_IO) == 0)
      avio_closep(&context->pb);
    avformat_free_context(context);
  }
};

// A null frame drains the encoder. Each ready packet is written with timestamps moved from the
// codec's time base to the stream's, which the muxer may change in its header; false on a send or
// write error.
bool WritePackets(AVFormatContext* out, AVCodecContext* codec, AVStream* stream,
                  const AVFrame* frame) {
  if (avcodec_send_frame(codec, frame) < 0) return false;
  PacketPtr packet = media::MakePacket();
  while (avcodec_receive_packet(codec, packet.get()) == 0) {
    av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (av_interleaved_write_frame(out, packet.get()) < 0) return false;
  }
  return true;
}

// configure runs before avcodec_open2 so its settings take effect; the opened context's parameters
// and time base then go to the stream. Null when the encoder is unknown or does not open.
CodecContextPtr OpenEncoder(const char* name, AVStream* stream,
                            const std::function<void(AVCodecContext*)>& configure) {
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (codec == nullptr) return nullptr;
  CodecContextPtr context(avcodec_alloc_context3(codec));
  configure(context.get());
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
  avcodec_parameters_from_context(stream->codecpar, context.get());
  stream->time_base = context->time_base;
  return context;
}

}  // namespace

// Muxer and encoders keep the AviSpec defaults (avi, mjpeg, pcm_s16le); the rest gives the small
// flat-grey file.
bool WriteAvi(const QString& path, int frames, bool withSound) {
  AviSpec spec;
  spec.frames = frames;
  spec.framesPerSecond = 10;
  spec.width = 64;
  spec.height = 48;
  spec.sound = withSound;
  spec.sampleRate = 22050;
  spec.channels = 1;
  spec.pattern = false;
  return WriteAvi(path, spec);
}

namespace {

// Luma is FrameGrey(index) or a diagonal ramp moving 4 levels a frame, so pixel (0, 0) of frame 2
// holds 8; chroma 128 keeps flat pictures grey.
void PaintPicture(AVFrame* picture, const AviSpec& spec, int index) {
  for (int y = 0; y < spec.height; ++y) {
    uint8_t* row = picture->data[0] + y * picture->linesize[0];
    if (!spec.pattern) {
      std::memset(row, FrameGrey(index), static_cast<size_t>(spec.width));
      continue;
    }
    for (int x = 0; x < spec.width; ++x) row[x] = static_cast<uint8_t>((x + y + index * 4) & 0xFF);
  }
  // Chroma planes have half the size, rounded up.
  for (int y = 0; y < (spec.height + 1) / 2; ++y) {
    uint8_t* u = picture->data[1] + y * picture->linesize[1];
    uint8_t* v = picture->data[2] + y * picture->linesize[2];
    for (int x = 0; x < (spec.width + 1) / 2; ++x) {
      u[x] = spec.pattern ? static_cast<uint8_t>((x * 2 + index) & 0xFF) : 128;
      v[x] = spec.pattern ? static_cast<uint8_t>((y * 2 + index) & 0xFF) : 128;
    }
  }
}

// Fills `sound` with the sine from sample `first` on, in the encoder's sample format (16-bit
// interleaved or float planar).
void PaintSound(AVFrame* sound, int64_t first) {
  // Every channel gets the same sine. Float planar fills one plane per channel; otherwise 16-bit
  // samples interleave in data[0], sample s of channel c at s * channels + c.
  const int channels = sound->ch_layout.nb_channels;
  for (int s = 0; s < sound->nb_samples; ++s) {
    const double x =
        std::sin(2 * M_PI * 440.0 * static_cast<double>(first + s) / sound->sample_rate);
    for (int c = 0; c < channels; ++c) {
      if (sound->format == AV_SAMPLE_FMT_FLTP) {
        reinterpret_cast<float*>(sound->data[c])[s] = static_cast<float>(0.37 * x);
      } else {
        reinterpret_cast<int16_t*>(sound->data[0])[s * channels + c] =
            static_cast<int16_t>(12000 * x);
      }
    }
  }
}

// Sample format the sound is written in: 16-bit when the encoder takes it, else float planar.
AVSampleFormat SoundFormat(const char* encoder) {
  const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
  if (codec == nullptr || codec->sample_fmts == nullptr) return AV_SAMPLE_FMT_S16;
  for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
    if (*f == AV_SAMPLE_FMT_S16) return AV_SAMPLE_FMT_S16;
  return AV_SAMPLE_FMT_FLTP;
}

}  // namespace

bool WriteAvi(const QString& path, const AviSpec& spec) {
  AVFormatContext* raw = nullptr;
  const QByteArray name = QFile::encodeName(path);
  if (avformat_alloc_output_context2(&raw, nullptr, spec.muxer, name.constData()) < 0) return false;
  std::unique_ptr<AVFormatContext, OutputContextDeleter> out(raw);
  AVStream* videoStream = avformat_new_stream(out.get(), nullptr);
  const int rate = spec.sampleRate;
  const int channels = spec.channels;
  const bool mjpeg = std::strcmp(spec.videoEncoder, "mjpeg") == 0;
  const AVPixelFormat pixels = mjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
  CodecContextPtr video = OpenEncoder(spec.videoEncoder, videoStream, [&](AVCodecContext* c) {
    c->width = spec.width;
    c->height = spec.height;
    c->pix_fmt = pixels;
    c->time_base = {1, spec.framesPerSecond};
    c->framerate = {spec.framesPerSecond, 1};
    if (mjpeg) {
      // qmin equal to qmax fixes the quantiser: 4 for the pattern, 2 for flat greys.
      c->qmin = c->qmax = spec.pattern ? 4 : 2;
    } else {  // a fixed quantiser, so no rate control limits a large picture
      c->flags |= AV_CODEC_FLAG_QSCALE;
      c->global_quality = FF_QP2LAMBDA * 3;
    }
  });
  AVStream* audioStream = spec.sound ? avformat_new_stream(out.get(), nullptr) : nullptr;
  const AVSampleFormat soundFormat = SoundFormat(spec.audioEncoder);
  CodecContextPtr audio;
  if (spec.sound) {
    audio = OpenEncoder(spec.audioEncoder, audioStream, [&](AVCodecContext* c) {
      c->sample_rate = rate;
      c->sample_fmt = soundFormat;
      av_channel_layout_default(&c->ch_layout, channels);
      c->time_base = {1, rate};
      c->bit_rate = 64000 * channels;
    });
  }
  // Tested only after both encoders, so no file is opened unless both exist; the deleter frees the
  // context on each early return.
  if (!video || (spec.sound && !audio)) return false;
  if (avio_open(&out->pb, name.constData(), AVIO_FLAG_WRITE) < 0) return false;
  // A program stream's rate follows the bit rates, unknown at a fixed quantiser: room enough
  // for large pictures.
  AVDictionary* options = nullptr;
  if (std::strcmp(spec.muxer, "mpeg") == 0) av_dict_set(&options, "muxrate", "100000000", 0);
  const int header = avformat_write_header(out.get(), &options);
  av_dict_free(&options);
  if (header < 0) return false;

  FramePtr picture = media::MakeFrame();
  picture->format = pixels;
  picture->width = spec.width;
  picture->height = spec.height;
  // One picture buffer for all frames; av_frame_make_writable below gives a fresh one while the
  // encoder still holds a reference.
  if (av_frame_get_buffer(picture.get(), 0) < 0) return false;
  // PCM takes any number of samples: one picture's time each; other codecs their frame size.
  const int samplesPerPicture = rate / spec.framesPerSecond;
  const int soundFrame = audio && audio->frame_size > 0 ? audio->frame_size : samplesPerPicture;
  int64_t soundDone = 0;
  for (int i = 0; i < spec.frames; ++i) {
    av_frame_make_writable(picture.get());
    PaintPicture(picture.get(), spec, i);
    picture->pts = i;
    if (!WritePackets(out.get(), video.get(), videoStream, picture.get())) return false;
    // Sound reaches the end of picture i and may run past it in whole frames: at 1764 samples a
    // picture and 1152-sample frames, picture 0 is followed by two frames, 2304 samples.
    const int64_t soundUntil = static_cast<int64_t>(i + 1) * samplesPerPicture;
    while (spec.sound && soundDone < soundUntil) {
      FramePtr sound = media::MakeFrame();
      sound->format = soundFormat;
      sound->sample_rate = rate;
      sound->nb_samples = soundFrame;
      av_channel_layout_default(&sound->ch_layout, channels);
      if (av_frame_get_buffer(sound.get(), 0) < 0) return false;
      PaintSound(sound.get(), soundDone);
      sound->pts = soundDone;
      if (!WritePackets(out.get(), audio.get(), audioStream, sound.get())) return false;
      soundDone += soundFrame;
    }
  }
  WritePackets(out.get(), video.get(), videoStream, nullptr);
  if (spec.sound) WritePackets(out.get(), audio.get(), audioStream, nullptr);
  return av_write_trailer(out.get()) >= 0;
}

namespace {

// Succeeds only when the whole block was written; anything short becomes AVERROR(EIO).
int WriteToFile(void* file, uint8_t* bytes, int size) {  // FFmpeg 5 passes no const
  return static_cast<QFile*>(file)->write(reinterpret_cast<const char*>(bytes), size) == size
             ? size
             : AVERROR(EIO);
}

// An output context that writes `file` front to back only, as a pipe would.
struct PipeOutput {
  QFile file;
  AVIOContext* io = nullptr;
  // io stays null when the file does not open, which WriteTone checks. The buffer is write-only
  // and no seek callback is given, so the muxer can only append.
  explicit PipeOutput(const QString& path) : file(path) {
    if (!file.open(QIODevice::WriteOnly)) return;
    constexpr int kBufferBytes = 4096;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    io = avio_alloc_context(buffer, kBufferBytes, 1, &file, nullptr, WriteToFile, nullptr);
  }
  ~PipeOutput() {
    // Freed through io->buffer, since the AVIO context may have replaced the buffer first
    // allocated; then the context itself.
    if (io != nullptr) av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

}  // namespace

namespace {

// The sample format a tone is encoded from: planar float where the encoder takes it, else the
// first of the encoder's own formats that ToneSample can write.
AVSampleFormat ToneFormat(const char* encoder) {
  // Float planar wins wherever it appears; otherwise the first format whose packed form is float,
  // 16-bit or 32-bit, so S16P then S32P gives S16P; FLTP when nothing matches.
  const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
  if (codec == nullptr || codec->sample_fmts == nullptr) return AV_SAMPLE_FMT_FLTP;
  AVSampleFormat chosen = AV_SAMPLE_FMT_NONE;
  for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
    if (*f == AV_SAMPLE_FMT_FLTP) return *f;
    const AVSampleFormat packed = av_get_packed_sample_fmt(*f);
    const bool writable =
        packed == AV_SAMPLE_FMT_FLT || packed == AV_SAMPLE_FMT_S16 || packed == AV_SAMPLE_FMT_S32;
    if (writable && chosen == AV_SAMPLE_FMT_NONE) chosen = *f;
  }
  return chosen == AV_SAMPLE_FMT_NONE ? AV_SAMPLE_FMT_FLTP : chosen;
}

// Writes `value` (-1 to 1) as sample `index` of channel `channel` in the frame's format.
void ToneSample(AVFrame* frame, int channel, int index, double value) {
  // Planar formats have a plane per channel; packed ones interleave, so sample 3 of channel 1 in
  // stereo sits at 7. Other formats are not written.
  const auto format = static_cast<AVSampleFormat>(frame->format);
  const bool planar = av_sample_fmt_is_planar(format) != 0;
  const int channels = frame->ch_layout.nb_channels;
  uint8_t* plane = frame->data[planar ? channel : 0];
  const int at = planar ? index : index * channels + channel;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_FLT:
      reinterpret_cast<float*>(plane)[at] = static_cast<float>(value);
      break;
    case AV_SAMPLE_FMT_S16:
      // Rounded value * 32767: 0.4 gives 13107.
      reinterpret_cast<int16_t*>(plane)[at] = static_cast<int16_t>(std::lround(value * 32767));
      break;
    case AV_SAMPLE_FMT_S32:
      reinterpret_cast<int32_t*>(plane)[at] =
          static_cast<int32_t>(std::lround(value * 2147483647.0));
      break;
    default:
      break;
  }
}

}  // namespace

bool WriteTone(const QString& path, const ToneSpec& spec) {
  std::unique_ptr<PipeOutput> pipe;  // outlives the context that writes through it
  AVFormatContext* raw = nullptr;
  const QByteArray name = QFile::encodeName(path);
  if (avformat_alloc_output_context2(&raw, nullptr, spec.muxer, name.constData()) < 0) return false;
  std::unique_ptr<AVFormatContext, OutputContextDeleter> out(raw);
  AVStream* stream = avformat_new_stream(out.get(), nullptr);
  CodecContextPtr codec = OpenEncoder(spec.encoder, stream, [&](AVCodecContext* c) {
    c->sample_rate = spec.rate;
    c->sample_fmt = ToneFormat(spec.encoder);
    av_channel_layout_default(&c->ch_layout, spec.channels);
    c->bit_rate = spec.bitRate;
    c->time_base = {1, spec.rate};
  });
  if (!codec) return false;
  // A streamed file writes through the PipeOutput's context; AVFMT_FLAG_CUSTOM_IO keeps the
  // deleter from closing it.
  if (spec.streamed) {
    pipe = std::make_unique<PipeOutput>(path);
    if (pipe->io == nullptr) return false;
    out->pb = pipe->io;
    out->flags |= AVFMT_FLAG_CUSTOM_IO;
  } else if (avio_open(&out->pb, name.constData(), AVIO_FLAG_WRITE) < 0) {
    return false;
  }
  if (avformat_write_header(out.get(), nullptr) < 0) return false;
  const auto total = static_cast<int64_t>(std::llround(spec.seconds * spec.rate));
  const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1024;
  const bool smallLast = (codec->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
  int64_t done = 0;
  while (done < total) {
    // Samples still owed: with 1152-sample frames, 44100 = 38 * 1152 + 324, so the last frame
    // holds 324 real samples.
    const int left = static_cast<int>(std::min<int64_t>(frameSize, total - done));
    FramePtr frame = media::MakeFrame();
    frame->format = codec->sample_fmt;
    frame->sample_rate = spec.rate;
    av_channel_layout_default(&frame->ch_layout, spec.channels);
    frame->nb_samples = smallLast ? left : frameSize;  // else the last frame is padded silence
    if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
    for (int c = 0; c < spec.channels; ++c) {
      // Channel 0 plays 440 Hz, every other channel 660 Hz; the phase runs on from done so frames
      // join without a jump.
      const double hertz = c == 0 ? 440.0 : 660.0;
      for (int i = 0; i < frame->nb_samples; ++i) {
        const double phase = 2 * M_PI * hertz * static_cast<double>(done + i) / spec.rate;
        // Samples past left are the silence of a full-size last frame.
        ToneSample(frame.get(), c, i, i < left ? 0.4 * std::sin(phase) : 0.0);
      }
    }
    frame->pts = done;
    if (!WritePackets(out.get(), codec.get(), stream, frame.get())) return false;
    // Advanced by the frame's whole size, so a padded last frame carries done past total and ends
    // the loop.
    done += frame->nb_samples;
  }
  WritePackets(out.get(), codec.get(), stream, nullptr);
  const bool written = av_write_trailer(out.get()) >= 0;
  // Pushes what the AVIO buffer still holds into the QFile before the PipeOutput is destroyed.
  if (pipe) avio_flush(pipe->io);
  return written;
}

// At 480 ticks a quarter a sixteenth is 120 ticks; each note lasts 110, leaving a 10-tick gap
// before the next.
QByteArray MakeBusyMidi(int seconds) {
  MidiBuilder midi(1, 480);
  const int conductor = midi.AddTrack();
  midi.Tempo(conductor, 0, 500000);
  const quint32 sixteenth = 120;
  const quint32 steps = static_cast<quint32>(seconds) * 8;  // 120 BPM: 8 sixteenths a second
  struct Part {
    int channel;
    int program;
    int base;
  };
  const Part parts[] = {{0, 0, 60}, {1, 48, 55}, {2, 33, 36}, {9, 0, 36}};
  for (const Part& part : parts) {
    const int track = midi.AddTrack();
    // Channel 9 takes no program change.
    if (part.channel != 9) midi.Program(track, part.channel, part.program);
    for (quint32 step = 0; step < steps; ++step) {
      const int key = part.channel == 9 ? 36 + static_cast<int>(step % 4) * 2
                                        : part.base + static_cast<int>((step * 7) % 12);
      // Pitched parts move 7 semitones a step modulo 12 above base, so step 1 of the piano is key
      // 67; channel 9 cycles 36, 38, 40, 42.
      midi.Note(track, part.channel, key, step * sixteenth, step * sixteenth + sixteenth - 10);
    }
  }
  // The conductor ends at the last sixteenth's full length, 10 ticks after the last note-off, so
  // it is the longest track.
  midi.EndAt(conductor, steps * sixteenth);
  return midi.Build();
}

// Each track's INDEX 01 is its start as minutes:seconds:frames at 75 sectors a second, summed over
// earlier tracks: 150 sectors give 00:02:00, 525 give 00:07:00.
QString WriteDiscImage(const QString& dir, const std::vector<DiscTrack>& tracks) {
  QByteArray bin;
  QByteArray cue("FILE \"disc.bin\" BINARY\n");
  int at = 0;  // sectors before the track
  for (size_t i = 0; i < tracks.size(); ++i) {
    const DiscTrack& track = tracks[i];
    cue += QStringLiteral("  TRACK %1 %2\n    INDEX 01 %3:%4:%5\n")
               .arg(i + 1, 2, 10, QLatin1Char('0'))
               .arg(QLatin1String(track.hertz < 0 ? "MODE1/2352" : "AUDIO"))
               .arg(at / 75 / 60, 2, 10, QLatin1Char('0'))
               .arg(at / 75 % 60, 2, 10, QLatin1Char('0'))
               .arg(at % 75, 2, 10, QLatin1Char('0'))
               .toLatin1();
    for (int s = 0; s < track.sectors; ++s) {
      if (track.hertz < 0) {
        bin.append(QByteArray(2352, '\x55'));
        continue;
      }
      // 588 stereo 16-bit frames fill one 2352-byte sector, and 588 * 75 = 44100 frames a second;
      // n restarts at 0 in each track, and hertz 0 yields silence.
      for (int f = 0; f < 588; ++f) {
        const int n = s * 588 + f;
        const auto v = static_cast<qint16>(10000 * std::sin(2 * M_PI * track.hertz * n / 44100));
        for (int c = 0; c < 2; ++c) Put16(&bin, static_cast<quint16>(v));
      }
    }
    at += track.sectors;
  }
  QFile binFile(QDir(dir).filePath(QStringLiteral("disc.bin")));
  if (!binFile.open(QIODevice::WriteOnly) || binFile.write(bin) != bin.size()) return {};
  const QString path = QDir(dir).filePath(QStringLiteral("disc.cue"));
  QFile cueFile(path);
  if (!cueFile.open(QIODevice::WriteOnly) || cueFile.write(cue) != cue.size()) return {};
  return path;
}

QString WriteDiscImage(const QString& dir) {
  return WriteDiscImage(dir, {{150, -1}, {150, 440}, {225, 880}, {75, 1320}});
}

// Raw bytes in native order; a trailing partial float is dropped, and a file that does not open
// gives an empty vector.
std::vector<float> ReadFloats(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::vector<float> samples(static_cast<size_t>(bytes.size()) / sizeof(float));
  std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
  return samples;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Sample indexes divided by channels give frames: stereo 44100 Hz with loud samples from 10 to
// 88199 gives frames 5 to 44099, (44099 - 5 + 1) / 44100 s.
double SoundingSeconds(const std::vector<float>& samples, int channels, int rate, float threshold) {
  const size_t width = static_cast<size_t>(std::max(channels, 1));
  const auto loud = [&](float s) { return std::fabs(s) > threshold; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  if (first == samples.end()) return 0.0;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  const size_t from = static_cast<size_t>(first - samples.begin()) / width;
  const size_t to = (samples.size() - 1 - static_cast<size_t>(last - samples.rbegin())) / width;
  return static_cast<double>(to - from + 1) / rate;
}

// channels must be at least 1, being the step through the samples. Two sign changes make a cycle,
// so 880 in one sounding second give 440 Hz; previous carries over silence, so a change across a
// gap counts.
double DominantHertz(const std::vector<float>& samples, int channels, int rate) {
  long long crossings = 0;
  long long sounding = 0;
  float previous = 0.0f;
  for (size_t i = 0; i < samples.size(); i += static_cast<size_t>(channels)) {
    const float s = samples[i];
    if (s == 0.0f) continue;  // silence between the sound's parts
    ++sounding;
    if (previous != 0.0f && (previous < 0) != (s < 0)) ++crossings;
    previous = s;
  }
  return sounding == 0 ? 0.0 : crossings / 2.0 / (static_cast<double>(sounding) / rate);
}

}  // namespace qrv::mci::test
