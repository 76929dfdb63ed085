#!/usr/bin/env python3
"""Writes a full set of tags to a sound file with mutagen, as that library's users do.

mutagen_tags.py FILE [--id3 3|4] [--synced MS=TEXT ...] [--no-synced]
The file's ending picks the tag kind (.mp3 and .wav ID3v2, version 4 unless --id3 says 3; .flac
and .ogg/.opus Vorbis comments, .m4a MP4 atoms). The values are the ones the tests expect: a
title longer than 30 bytes, artist, album, track 3 of 12, ReplayGain, unsynced lyrics (and synced
ones in ID3v2, the given ones or a fixed set; none with --no-synced), and a small PNG front
cover."""
import argparse
import base64

TITLE = "夏の歌 — a title well beyond thirty bytes"
ARTIST = "Artist Ä"
ALBUM = "Album 海"
LYRICS = "first line\nsecond line 二行目"
SYNCED = [("一行目", 1000), ("二行目", 2500), ("", 4000)]
COVER = b"\x89PNG\r\n\x1a\n" + bytes(range(64))
GAINS = {"replaygain_track_gain": "-6.00 dB", "replaygain_track_peak": "0.900000",
         "replaygain_album_gain": "+2.50 dB", "replaygain_album_peak": "0.500000"}


def tag_id3(tag, path, version, synced):
    from mutagen.id3 import APIC, SYLT, TALB, TIT2, TPE1, TRCK, TXXX, USLT
    tag.add(TIT2(encoding=3, text=[TITLE]))
    tag.add(TPE1(encoding=3, text=[ARTIST]))
    tag.add(TALB(encoding=3, text=[ALBUM]))
    tag.add(TRCK(encoding=3, text=["3/12"]))
    for key, value in GAINS.items():
        tag.add(TXXX(encoding=3, desc=key.upper(), text=[value]))
    tag.add(USLT(encoding=3, lang="jpn", desc="", text=LYRICS))
    if synced:
        tag.add(SYLT(encoding=3, lang="jpn", format=2, type=1, desc="", text=synced))
    tag.add(APIC(encoding=3, mime="image/png", type=3, desc="", data=COVER))
    tag.save(path, v2_version=version)


def tag_mp3(path, version, synced):
    from mutagen.id3 import ID3
    tag_id3(ID3(), path, version, synced)


def tag_wav(path, version, synced):
    from mutagen.wave import WAVE
    f = WAVE(path)
    f.add_tags()
    tag_id3(f.tags, path, version, synced)


def picture():
    from mutagen.flac import Picture
    pic = Picture()
    pic.type = 3
    pic.mime = "image/png"
    pic.data = COVER
    return pic


def vorbis_texts(f):
    f["title"] = TITLE
    f["artist"] = ARTIST
    f["album"] = ALBUM
    f["tracknumber"] = "3"
    f["lyrics"] = LYRICS
    for key, value in GAINS.items():
        f[key] = value


def tag_flac(path):
    from mutagen.flac import FLAC
    f = FLAC(path)
    vorbis_texts(f)
    f.add_picture(picture())
    f.save()


def tag_ogg(path):
    import mutagen
    f = mutagen.File(path)
    vorbis_texts(f)
    f["metadata_block_picture"] = base64.b64encode(picture().write()).decode("ascii")
    f.save()


def tag_m4a(path):
    from mutagen.mp4 import MP4, MP4Cover, MP4FreeForm
    f = MP4(path)
    f["\xa9nam"] = TITLE
    f["\xa9ART"] = ARTIST
    f["\xa9alb"] = ALBUM
    f["trkn"] = [(3, 12)]
    f["\xa9lyr"] = LYRICS
    f["covr"] = [MP4Cover(COVER, imageformat=MP4Cover.FORMAT_PNG)]
    for key, value in GAINS.items():
        f["----:com.apple.iTunes:" + key] = [MP4FreeForm(value.encode("ascii"))]
    f.save()


parser = argparse.ArgumentParser()
parser.add_argument("file")
parser.add_argument("--id3", type=int, default=4)
parser.add_argument("--synced", nargs="*")
parser.add_argument("--no-synced", action="store_true")
args = parser.parse_args()
path = args.file
lines = SYNCED
if args.synced:
    lines = [(text, int(ms)) for ms, text in (item.split("=", 1) for item in args.synced)]
if args.no_synced:
    lines = []
ending = path.rsplit(".", 1)[-1].lower()
if ending == "mp3":
    tag_mp3(path, args.id3, lines)
elif ending == "wav":
    tag_wav(path, args.id3, lines)
elif ending == "flac":
    tag_flac(path)
elif ending in ("ogg", "opus"):
    tag_ogg(path)
elif ending == "m4a":
    tag_m4a(path)
else:
    raise SystemExit("no tag kind for " + path)
