# `cpack -G DEB` in the build tree (./qrv package) turns the installed layout into qrvplay_*.deb.
# The libraries the programs link are found by dpkg-shlibdeps (DebDepends.cmake, which keeps the
# package free of maintainer scripts); what they only open at run time
# is named here: the General MIDI sound font the MIDI engine loads from its Debian path, the
# Japanese Gothic font the face is drawn with, the charset detector the text reader opens on
# first use, and, recommended, a font for Korean and Chinese
# names, the desktop opener for the manual and web links, and Qt's Japanese translations for the
# buttons and file dialogs Qt draws itself.
set(CPACK_PACKAGE_NAME qrvplay)
set(CPACK_PACKAGE_VENDOR "qrvplay developers")
set(CPACK_PACKAGE_CONTACT "qrvplay developers <maintainers@qrvplay.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinnable media player with a Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "qrvplay plays MP3, MIDI, WAVE, AVI, audio CDs (a drive or a CUE sheet of a\n\
disc image) and Windows Media files from play lists, with timed lyrics, a\n\
spectrum analyzer, skins that change the whole face, a tools menu and SSTP\n\
notifications.\n\
.\n\
Two helper programs come with it: tagsmith edits the ID3v1 tag of an MP3 file,\n\
and QRChanger converts MP3 files to WAVE and WAVE files to WMA.")
set(CPACK_STRIP_FILES ON)  # the debugging symbols stay in the build tree

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebDepends.cmake)
# our own libraries are private to the package: dpkg-shlibdeps finds them here, not in a shlibs file
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${QRV_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, timgm6mb-soundfont, fonts-ipafont-gothic, libuchardet0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wqy-microhei, xdg-utils, qt6-translations-l10n, qt6-wayland")

include(CPack)
