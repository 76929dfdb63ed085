#!/usr/bin/env bash
# CPU of the media player control playing a WMA file and an MPEG-1 video: makes both media with
# the ffmpeg command (44.1 kHz stereo 128 kbps WMA; 320 x 240, 25 frames per second MPEG-1 video
# at about 1 Mbit/s with 224 kbps MPEG audio layer II), then runs the benchmark binary.
#   bench/mediaplayer/wmp_cpu_bench.sh [build dir, default build] [seconds per file, default 10]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-$ROOT/build}"
SECONDS_PER_FILE="${2:-10}"
command -v ffmpeg >/dev/null || { echo "wmp_cpu_bench: needs the ffmpeg command" >&2; exit 1; }
cmake --build "$BUILD" --target wmp_cpu_bench >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
LENGTH=$((SECONDS_PER_FILE + 5))
ffmpeg -nostdin -v error -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$LENGTH" \
  -f lavfi -i "sine=frequency=660:sample_rate=44100:duration=$LENGTH" \
  -filter_complex amerge=inputs=2 -c:a wmav2 -b:a 128k "$WORK/music.wma"
ffmpeg -nostdin -v error -f lavfi -i "testsrc2=size=320x240:rate=25:duration=$LENGTH" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$LENGTH" \
  -c:v mpeg1video -b:v 1M -c:a mp2 -b:a 224k -ac 2 -f mpeg "$WORK/video.mpg"
"$BUILD/bench/wmp_cpu_bench" "$WORK/music.wma" "$WORK/video.mpg" "$SECONDS_PER_FILE"
