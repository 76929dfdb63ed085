// Plays a parsed MIDI file through FluidSynth as a source of the shared audio output.
#include "platform/midi/FluidMidiSynth.h"

#include "platform/loader/InternalLibrary.h"

#include <fluidsynth.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qrv::midi {
namespace {

constexpr double kSynthGain = 0.4;
constexpr int kSynthBlock = 64;  // FluidSynth renders in blocks of this many frames

// Events that change a channel's state without sounding: replayed up to a seek target.
bool ChangesState(quint8 status) {
  // The mask keeps control change, program change, channel pressure, pitch bend and system
  // exclusive, and drops note on, note off and key pressure, so a seek never starts a note.
  const quint8 kind = status & 0xF0;
  return kind == 0xB0 || kind == 0xC0 || kind == 0xD0 || kind == 0xE0 || status == 0xF0;
}

}  // namespace

void FluidSettingsDeleter::operator()(fluid_settings_t* settings) const {
  delete_fluid_settings(settings);
}
void FluidSynthDeleter::operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }

FluidMidiSynth::FluidMidiSynth(audio::DeviceFormat format, double lengthMs)
    : format_(format), lengthMs_(lengthMs) {}

std::shared_ptr<FluidMidiSynth> FluidMidiSynth::Create(const MidiFile& file,
                                                       audio::DeviceFormat format,
                                                       const QString& soundFont) {
  // Without a readable sound font file, this returns before any FluidSynth object is made.
  if (soundFont.isEmpty() || !QFile::exists(soundFont)) return nullptr;
  const TempoMap tempo(file);
  // The constructor is private, so make_shared cannot reach it; the length comes from the tempo
  // map before any event is scheduled.
  std::shared_ptr<FluidMidiSynth> synth(new FluidMidiSynth(format, tempo.LengthMs()));
  synth->settings_.reset(new_fluid_settings());
  if (!synth->settings_) return nullptr;
  fluid_settings_t* settings = synth->settings_.get();
  fluid_settings_setnum(settings, "synth.sample-rate", format.sampleRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  // Switching off FluidSynth's own locking relies on every call into synth_ being made under
  // mutex_.
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);  // calls are serialised by mutex_
  synth->synth_.reset(new_fluid_synth(settings));
  if (!synth->synth_) return nullptr;
  if (fluid_synth_sfload(synth->synth_.get(), QFile::encodeName(soundFont).constData(), 1) ==
      FLUID_FAILED)
    return nullptr;
  synth->Schedule(file, tempo);
  // By default playing runs to the whole length; SetEndMs may move endFrame_ later.
  synth->endFrame_ = synth->FrameAt(synth->lengthMs_);
  return synth;
}

void FluidMidiSynth::Schedule(const MidiFile& file, const TempoMap& tempo) {
  events_.reserve(file.events.size());
  for (const MidiEvent& event : file.events) {
    // The parser keeps only tempo among meta events, and the tempo map has already turned tempo
    // into frame times, so nothing from 0xFF is sent.
    if (event.status == 0xFF) continue;  // tempo is already in the frame times
    events_.push_back({FrameAt(tempo.TickToMs(event.tick)), event.status, event.data1, event.data2,
                       event.status == 0xF0 ? event.payload : QByteArray()});
  }
}

qint64 FluidMidiSynth::FrameAt(double ms) const {
  // Rounding up puts an event on or after its time. The 1e-6 stops float error from pushing an
  // exact frame one later: 500 ms at 44100 Hz gives 22050, not 22051.
  return static_cast<qint64>(std::ceil(ms * format_.sampleRate / 1000.0 - 1e-6));
}

void FluidMidiSynth::Send(const Scheduled& event) {
  fluid_synth_t* synth = synth_.get();
  const int channel = event.status & 0x0F;
  switch (event.status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, event.data1);
      break;
    case 0x90:
      fluid_synth_noteon(synth, channel, event.data1, event.data2);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth, channel, event.data1, event.data2);
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, event.data1, event.data2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, event.data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, channel, event.data1);
      break;
    case 0xE0:
      // Pitch bend is 14 bits, with data1 low and data2 high: 0x00, 0x40 gives 8192, the centre.
      fluid_synth_pitch_bend(synth, channel, event.data1 | (event.data2 << 7));
      break;
    default:
      if (event.status == 0xF0 && !event.sysex.isEmpty())
        fluid_synth_sysex(synth, event.sysex.constData(), static_cast<int>(event.sysex.size()),
                          nullptr, nullptr, nullptr, 0);
      break;
  }
}

void FluidMidiSynth::RenderSynth(float* out, int frames) {
  // This running total lets DropBufferedFrames find where FluidSynth stands inside its 64-frame
  // block.
  synthFrames_ += frames;
  if (format_.channels == 2) {
    // Stereo is written straight into `out`, left on even samples and right on odd ones.
    fluid_synth_write_float(synth_.get(), frames, out, 0, 2, out, 1, 2);
    return;
  }
  scratch_.resize(static_cast<size_t>(frames) * 2);
  fluid_synth_write_float(synth_.get(), frames, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
  // Mono output renders stereo into scratch_ and averages each pair.
  for (int i = 0; i < frames; ++i) out[i] = 0.5f * (scratch_[2 * i] + scratch_[2 * i + 1]);
}

int FluidMidiSynth::Render(float* out, int frames) {
  std::lock_guard lock(mutex_);
  if (!playing_) return 0;
  // The request is cut at endFrame_: with 100 frames left and 512 asked for, only 100 are
  // rendered.
  const int wanted = static_cast<int>(std::clamp<qint64>(endFrame_ - frame_, 0, frames));
  int done = 0;
  while (done < wanted) {
    while (next_ < events_.size() && events_[next_].frame <= frame_) Send(events_[next_++]);
    const qint64 until =
        next_ < events_.size() ? events_[next_].frame : std::numeric_limits<qint64>::max();
    // Each run stops at the next event. With no events left, `until` is the maximum value and the
    // run covers the rest of the request.
    const int run = static_cast<int>(std::min<qint64>(wanted - done, until - frame_));
    RenderSynth(out + static_cast<size_t>(done) * format_.channels, run);
    done += run;
    frame_ += run;
  }
  // Reaching the end stops playing, so later Render calls return 0 until a seek or a new end
  // allows more.
  if (frame_ >= endFrame_) playing_ = false;
  return done;
}

void FluidMidiSynth::Play() {
  std::lock_guard lock(mutex_);
  // Play at or past the end stays stopped; MidiEngine::Play seeks to 0 first.
  playing_ = frame_ < endFrame_;
}

void FluidMidiSynth::Pause() {
  std::lock_guard lock(mutex_);
  playing_ = false;
}

// FluidSynth keeps the rest of its last rendered block, and its effects fade out over one more
// block after a reset: both still hold the old sound, so they are rendered and thrown away.
void FluidMidiSynth::DropBufferedFrames() {
  // For example, 100 frames taken leaves 100 % 64 = 36 into a block, so 28 are still buffered and
  // 92 are dropped. On a block boundary the outer modulo makes the buffered count 0.
  const int buffered = static_cast<int>((kSynthBlock - synthFrames_ % kSynthBlock) % kSynthBlock);
  const int drop = buffered + kSynthBlock;
  scratch_.resize(static_cast<size_t>(drop) * 2);
  fluid_synth_write_float(synth_.get(), drop, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
  synthFrames_ += drop;
}

void FluidMidiSynth::Seek(double ms) {
  std::lock_guard lock(mutex_);
  const qint64 target = FrameAt(std::clamp(ms, 0.0, lengthMs_));
  // The reset alone leaves sounding voices to their release; "all sounds off" ends them at once.
  fluid_synth_system_reset(synth_.get());
  fluid_synth_all_sounds_off(synth_.get(), -1);
  DropBufferedFrames();
  next_ = 0;
  // Only state changes before the target are replayed. next_ is left at the first event at or
  // after the target, which Render then sends on time.
  while (next_ < events_.size() && events_[next_].frame < target) {
    if (ChangesState(events_[next_].status)) Send(events_[next_]);
    ++next_;
  }
  frame_ = target;
  // A seek always leaves the synth held; MidiEngine::Seek restarts it when it was playing.
  playing_ = false;
}

void FluidMidiSynth::SetEndMs(double ms) {
  std::lock_guard lock(mutex_);
  // A negative value restores the full length, and the end never passes lengthMs_; frame_ is not
  // moved.
  endFrame_ = FrameAt(ms < 0 ? lengthMs_ : std::min(ms, lengthMs_));
}

qint64 FluidMidiSynth::PositionMs() const {
  std::lock_guard lock(mutex_);
  // Integer division truncates: 22050 frames at 44100 Hz give 500 ms.
  return frame_ * 1000 / format_.sampleRate;
}

bool FluidMidiSynth::IsPlaying() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

namespace {

class FluidFactory final : public MidiSynthFactory {
 public:
  std::shared_ptr<MidiSynth> Create(const MidiFile& file, audio::DeviceFormat format,
                                    const QString& soundFont) const override {
    return FluidMidiSynth::Create(file, format, soundFont);
  }
};

}  // namespace

}  // namespace qrv::midi

// The factory is a function-local static, so every call returns the same object.
QRV_INTERNAL_ENTRY const qrv::midi::MidiSynthFactory* qrv_midi_synth_factory() {
  static const qrv::midi::FluidFactory factory;
  return &factory;
}
