#!/usr/bin/env bash
# Makes the small media files of the media player control tests with the ffmpeg command:
# synthetic test pictures and sine tones, a few seconds each, bit-exact so a rerun gives the same
# bytes. Run from anywhere: ./make_wmp_fixtures.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

ff() { ffmpeg -nostdin -v error -y "$@"; }
tone() { echo "sine=frequency=$1:sample_rate=$2:duration=$3"; }
pictures() { echo "testsrc=size=$1:rate=$2:duration=$3"; }

# Windows Media audio, 3.018 s, no tags.
ff -f lavfi -i "$(tone 440 22050 3)" -ac 1 -c:a wmav2 -b:a 24k -map_metadata -1 \
   -fflags +bitexact tone.wma
# ASF with a title tag (stored as UTF-16 in the content description), 2.042 s.
ff -f lavfi -i "$(tone 660 22050 2)" -ac 1 -c:a wmav2 -b:a 24k \
   -metadata title="テスト曲・ASF" -fflags +bitexact -f asf titled.asf
# MPEG-1 program stream: 160 x 120 pictures at 25 per second with MPEG audio layer II, 2.015 s.
ff -f lavfi -i "$(pictures 160x120 25 2)" -f lavfi -i "$(tone 440 32000 2)" \
   -c:v mpeg1video -q:v 24 -g 12 -c:a mp2 -b:a 32k -ac 1 -fflags +bitexact -f mpeg clip.mpg
# MPEG-2 program stream: 96 x 72 pictures with MPEG audio layer II, 1.08 s.
ff -f lavfi -i "$(pictures 96x72 25 1.2)" -f lavfi -i "$(tone 550 32000 1.2)" \
   -c:v mpeg2video -q:v 24 -g 12 -c:a mp2 -b:a 32k -ac 1 -fflags +bitexact -f vob clip2.mpg
# QuickTime: 96 x 72 MPEG-4 pictures at 15 per second with AAC sound, 1.6 s.
ff -f lavfi -i "$(pictures 96x72 15 1.6)" -f lavfi -i "$(tone 440 22050 1.6)" \
   -c:v mpeg4 -q:v 20 -c:a aac -b:a 24k -ac 1 -fflags +bitexact clip.mov
# MPEG audio layer II alone, 1.512 s.
ff -f lavfi -i "$(tone 440 32000 1.5)" -ac 1 -c:a mp2 -b:a 32k -map_metadata -1 \
   -fflags +bitexact tone.mp2
