// The file names of our shared libraries, every one in the program's library folder. The build
// gives each library the same name (its OUTPUT_NAME); everything that loads or looks for one
// takes its name from here.
#pragma once

namespace qrv::loader {

inline constexpr char kAudioLibraryFile[] = "libqrvaudio.so";  // the one audio output, linked
inline constexpr char kMediaLibraryFile[] = "libqrvmedia.so";  // FFmpeg, on the first medium
inline constexpr char kMidiLibraryFile[] = "libqrvmidi.so";    // FluidSynth, on the first MIDI file
inline constexpr char kMp3LibraryFile[] = "libvbmp3.so";       // the MP3 decoder's C routines
inline constexpr char kHelperLibraryFile[] = "libqrvd.so";     // the player's helper routines
inline constexpr char kSstpLibraryFile[] = "libqsocket.so";    // the SSTP sender
inline constexpr char kWmaLibraryFile[] = "libvbwav2wma.so";   // the converter's WMA encoder
inline constexpr char kTagLibraryFile[] = "libqrvtags.so";     // TagLib, on the first tag read

}  // namespace qrv::loader
