#!/usr/bin/env python3
"""Writes an ID3v2 tag to an MP3 file with mutagen, as that library's users do.

mutagen_tag.py FILE VERSION ENCODING TITLE [ARTIST...]
VERSION is 3 or 4, ENCODING the ID3v2 text encoding byte (0-3); several artists make one
frame with several values."""
import sys

from mutagen.id3 import ID3, TIT2, TPE1

path, version, encoding, title, *artists = sys.argv[1:]
tag = ID3()
tag.add(TIT2(encoding=int(encoding), text=[title]))
if artists:
    tag.add(TPE1(encoding=int(encoding), text=artists))
tag.save(path, v2_version=int(version))
