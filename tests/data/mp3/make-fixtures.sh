#!/usr/bin/env bash
# Makes the small MPEG audio fixtures of the decoder library's tests (needs the ffmpeg program:
# apt-get install ffmpeg). The files are committed; run this only to remake them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }

# 3 s stereo sine at 1722.65625 Hz (bin 20 of a 512-point transform at 44.1 kHz), half scale,
# constant 64 kbit/s, with an ID3v2.3 tag at the start and an ID3v1 tag at the end.
ff -f lavfi -i "aevalsrc=0.5*sin(2*PI*1722.65625*t)|0.5*sin(2*PI*1722.65625*t):s=44100:d=3" \
  -c:a libmp3lame -b:a 64k -id3v2_version 3 -write_id3v1 1 \
  -metadata title="Tone Title" -metadata artist="Tone Artist" tone_tags.mp3

# 4 s of variable bit rate: 1.5 s of a quiet low tone, then a loud sweep with noise, so the
# bit rate of the first frames says nothing about the length. With and without a Xing header.
SWEEP="if(lt(t\,1.5)\,0.02*sin(2*PI*220*t)\,0.45*sin(2*PI*(300+900*t)*t)+0.15*(random(0)-0.5))"
ff -f lavfi -i "aevalsrc=${SWEEP}|${SWEEP}:s=44100:d=4" \
  -c:a libmp3lame -q:a 7 -id3v2_version 0 -write_id3v1 0 vbr_xing.mp3
ff -f lavfi -i "aevalsrc=${SWEEP}|${SWEEP}:s=44100:d=4" \
  -c:a libmp3lame -q:a 7 -id3v2_version 0 -write_id3v1 0 -write_xing 0 vbr_plain.mp3

# 2 s of digital silence, stereo.
ff -f lavfi -i "anullsrc=r=44100:cl=stereo" -t 2 -c:a libmp3lame -b:a 32k \
  -id3v2_version 0 -write_id3v1 0 silence.mp3

# 2 s of MPEG-1 layer II.
ff -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" -ac 2 -c:a mp2 -b:a 64k \
  -f mp2 layer2.mp2
