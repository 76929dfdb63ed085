// The names of the keys of "QRVPlay.ini": one per row of the settings store's key table, in
// the table's order. Keys of the main section are named as the file spells them; keys of the
// other sections carry their section's name in front.
#pragma once

#include <cstddef>

namespace qrv::player::ini {

enum Key : std::size_t {
  QRVSYSTEM_QRVVER,
  QRVSYSTEM_QRVBUILD,
  QRVSYSTEM_QRVBUILDSP,
  MIDIRUP,
  MIDISKIP,
  MIDIPRO,
  MP3LIMIT,
  MIDIxx,
  MP3RUP,
  MP3x1,
  MP3x2,
  MP3x3,
  MP3x4,
  WAVERUP,
  PRORUP,
  PRORUN,
  PROINT,
  CGSEEK,
  CGBITBLT,
  CGSKRL,
  CGGAMEN,
  CGKOTEI,
  CGTEMAE,
  CGLAST,
  CGxx,
  SP_SPEC,
  CD_ROM,
  PROBAC,
  MP3KASI,
  ALLWMA,
  SPDLOW,
  WAVEWMA,
  LISTKASI,
  MOJIGR,
  Font_Name,
  Font_Bool,
  Color_HAL1,
  Color_HAL2,
  MCODE_RET,
  MCODE_TCH,
  SPECTRAM,
  Color_LCOLOR,
  Color_RCOLOR,
  Color_JCOLOR,
  Color_KCOLOR,
  Dir_Drive,
  Dir_Dir,
  JMODE,
  JSPD,
  Skin_File,
  KeyCode_KST,
  KeyCode_OPEN,
  AVIANARAI,
  MPSEEK,
  NOTMCI,
  VOLUME,
  NOTIFY,
  SSTP_PORT,
  SSTP_SET,
  VGA_VGA,
  VGA_Left,
  VGA_Top,
  Open_Folder,
  Open_ListFolder,
  // the desktop session: native Wayland, the face scale's rounding, the doubled face
  Desktop_Wayland,
  Desktop_Scale,
  Desktop_Double,
  // ID3 texts always read as code page 932
  ID3_CP932,
  // how tags are weighed and ReplayGain applied
  ID3V1FIRST,
  REPLAYGAIN,
  kCount
};

}  // namespace qrv::player::ini
