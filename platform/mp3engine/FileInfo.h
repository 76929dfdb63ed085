// What the library tells about a file when it opens it: tag texts, audio parameters, length.
#pragma once

#include <QByteArray>
#include <string>

#include "platform/mp3engine/Decoder.h"

struct Vbmp3InfoRecord;

namespace qrv::mp3engine {

struct FileInfo {
  QByteArray title;        // code page 932 bytes, at most 127
  QByteArray artist;       // code page 932 bytes, at most 127
  SourceParams source;     // the file's rate, channels and bit rate
  double seconds = 0.0;    // exact length; 0 when nothing decodes
  bool decodable = false;  // at least one frame decodes

  // Whole seconds for the record: rounded, and at least 1 when any audio decodes.
  int WholeSeconds() const;
  void FillRecord(Vbmp3InfoRecord* record) const;
};

// Reads the tags, decodes the first frame and measures the exact length (from an index of every
// frame, so variable bit rate files without a Xing/VBRI/Info header come out right too).
FileInfo ProbeFile(const std::string& path);

}  // namespace qrv::mp3engine
