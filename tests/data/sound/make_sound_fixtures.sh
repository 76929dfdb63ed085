#!/usr/bin/env bash
# Makes the small sound files of the media player control tests that the tests cannot encode
# themselves, with the ffmpeg command, bit-exact so a rerun gives the same bytes.
# Run from anywhere: ./make_sound_fixtures.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

ff() { ffmpeg -nostdin -v error -y "$@"; }

# Raw AAC (ADTS), 1.5 s of silence and then 1 s of noise, 22050 Hz mono: the container states
# no length, and the bit rate of its first frames promises about 2.88 s where 2.554 s play.
ff -f lavfi -i "anoisesrc=d=1:a=0.5:r=22050:seed=1" -f lavfi -i "anullsrc=r=22050:cl=mono" \
   -filter_complex "[1]atrim=0:1.5[s];[s][0]concat=n=2:v=0:a=1" -ac 1 -c:a aac -b:a 64k \
   -fflags +bitexact -f adts quiet-start.aac
