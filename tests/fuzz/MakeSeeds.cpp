// Writes the binary seeds of the fuzz corpus (short media made by the test fixtures, broken
// copies of them, and long hand-over messages) into <corpus folder>/<target>/. The text seeds
// are written by hand.
//   fuzz_seeds tests/fuzz/corpus
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "support/id3/Id3v1Bytes.h"
#include "support/media/MediaFixtures.h"

namespace {

using namespace qrv::mci::test;

QString g_root;

bool Put(const char* target, const char* name, const QByteArray& bytes) {
  const QString folder = g_root + QLatin1Char('/') + QLatin1String(target);
  QDir().mkpath(folder);
  QFile file(folder + QLatin1Char('/') + QLatin1String(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

QByteArray ReadBack(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 128-byte ID3v1 tag; the texts are CP932 bytes, cut or padded with NULs.
QByteArray Id3v1(const QByteArray& title, const QByteArray& artist, char genre) {
  return qrv::test::id3v1::Record({.title = title,
                                   .artist = artist,
                                   .album = "Album",
                                   .year = "2001",
                                   .comment = "comment",
                                   .genre = static_cast<quint8>(genre)});
}

// A format-1 file with a title, a system-exclusive message and notes in running status.
QByteArray TitledMidi(const QByteArray& title) {
  MidiBuilder midi(1, 96);
  const int conductor = midi.AddTrack();
  midi.Raw(conductor, 0, "\xFF\x03" + QByteArray(1, char(title.size())) + title);
  midi.Tempo(conductor, 0, 600000);
  midi.Raw(conductor, 0, QByteArray("\xF0\x05\x7E\x7F\x09\x01\xF7", 7));
  const int melody = midi.AddTrack();
  midi.Program(melody, 1, 40);
  midi.Raw(melody, 0, QByteArray("\x91\x3C\x50", 3));
  midi.Raw(melody, 48, QByteArray("\x3C\x00", 2));  // running status: note off by velocity 0
  midi.Raw(melody, 48, QByteArray("\x40\x50", 2));
  midi.Raw(melody, 96, QByteArray("\x40\x00", 2));
  return midi.Build();
}

bool Media(const QString& scratch) {
  WaveSpec wave;
  wave.rate = 8000;
  wave.channels = 1;
  wave.bits = 8;
  wave.seconds = 0.1;
  const QByteArray tone = MakeWave(wave);
  QByteArray longData = tone;  // a data chunk that claims more than the file holds
  longData.replace(40, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));

  const QString mp3Path = scratch + "/tone.mp3";
  const QString streamedPath = scratch + "/streamed.mp3";
  const QString aviPath = scratch + "/clip.avi";
  ToneSpec mp3;
  mp3.seconds = 0.2;
  ToneSpec streamed = mp3;
  streamed.streamed = true;
  if (!WriteTone(mp3Path, mp3) || !WriteTone(streamedPath, streamed) || !WriteAvi(aviPath, 2, true))
    return false;
  const QByteArray mp3Bytes = ReadBack(mp3Path);
  const QByteArray tag = Id3v1("\x83\x65\x83\x58\x83\x67 title", "artist", 12);
  const QByteArray tempo = MakeTempoChangeMidi();
  const QByteArray titled = TitledMidi("\x83\x65\x83\x58\x83\x67");

  return Put("wmp_open_fuzz", "tone.wav", tone) &&
         Put("wmp_open_fuzz", "long-data.wav", longData) &&
         Put("wmp_open_fuzz", "tone.mp3", mp3Bytes) && Put("wmp_open_fuzz", "tempo.mid", tempo) &&
         Put("wmp_open_fuzz", "clip.avi", ReadBack(aviPath)) &&
         Put("vbmp3_open_fuzz", "tone.mp3", mp3Bytes) &&
         Put("vbmp3_open_fuzz", "tagged.mp3", mp3Bytes + tag) &&
         Put("vbmp3_open_fuzz", "streamed.mp3", ReadBack(streamedPath)) &&
         Put("vbmp3_open_fuzz", "cut.mp3", mp3Bytes.first(mp3Bytes.size() / 2 + 7)) &&
         Put("vbmp3_open_fuzz", "tone.wav", tone) && Put("midi_file_fuzz", "tempo.mid", tempo) &&
         Put("midi_file_fuzz", "busy.mid", MakeBusyMidi(1)) &&
         Put("midi_file_fuzz", "titled.mid", titled) &&
         Put("midi_file_fuzz", "cut.mid", tempo.first(tempo.size() - 9)) &&
         Put("fuzz_midi", "titled.mid", titled) && Put("fuzz_midi", "tempo.mid", tempo) &&
         Put("fuzz_midi", "bad-track.mid", tempo.first(14) + QByteArray("MTrX\0\0\0\0", 8)) &&
         Put("fuzz_midi", "not-midi.wav", tone.first(64)) && Put("fuzz_id3v1", "tag.bin", tag) &&
         Put("fuzz_id3v1", "ascii.bin", Id3v1("Title", "Artist", 0)) &&
         Put("fuzz_id3v1", "cut-lead.bin", Id3v1(QByteArray(29, 'x') + "\x83", "", char(255))) &&
         Put("fuzz_id3v1", "short.bin", tag.first(100));
}

// Hand-over messages too big to write by hand: more names than one message once took, and a
// name longer than a path may be.
bool HandOverSeeds() {
  QByteArray many;
  for (int i = 0; i < 4100; ++i) many += "/m/" + QByteArray::number(i) + ".wav" + '\0';
  const QByteArray longName = "/" + QByteArray(5000, 'n') + ".mp3" + QByteArray("\0/b.wav\0\0", 9);
  return Put("fuzz_handover", "many-names", many + '\0') &&
         Put("fuzz_handover", "long-name", longName);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  g_root = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir scratch;
  return scratch.isValid() && Media(scratch.path()) && HandOverSeeds() ? 0 : 1;
}
