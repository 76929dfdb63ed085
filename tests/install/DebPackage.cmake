# cpack builds the .deb into a folder of its own; its control fields name the libraries
# dpkg-shlibdeps found (Qt, the C library) and the fonts and sound font the programs open, and it
# holds the copyright file, the changelog of its own version and the manual pages. The package
# stays in the folder for deb_lintian.
#   cmake -DCPACK=<cpack> -DCONFIG=<build>/CPackConfig.cmake -DWORK=<folder> -P DebPackage.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK}
                RESULT_VARIABLE packed OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs ${WORK}/qrvplay_*.deb)
list(LENGTH debs count)
if(NOT packed EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
execute_process(COMMAND dpkg-deb -f ${debs} Package Depends Recommends
                OUTPUT_VARIABLE fields RESULT_VARIABLE read)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
foreach(expected "Package: qrvplay\n" "Depends: [^\n]*libqt6core6 " "Depends: [^\n]*libc6 "
                 "Depends: [^\n]*libsdl2-" "Depends: [^\n]*libmpg123-0"
                 "Depends: [^\n]*timgm6mb-soundfont"
                 "Depends: [^\n]*fonts-ipafont-gothic"
                 "Recommends: [^\n]*fonts-wqy-microhei" "Recommends: [^\n]*xdg-utils"
                 "Recommends: [^\n]*qt6-translations-l10n" "Recommends: [^\n]*qt6-wayland")
  if(NOT fields MATCHES "${expected}")
    message(FATAL_ERROR "the control fields lack \"${expected}\":\n${fields}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents)
foreach(expected "./usr/bin/qrvplay\n" "./usr/lib/qrvplay/libqrvd.so\n"
                 "./usr/share/qrvplay/qrvp152.dat\n" "./usr/share/applications/qrvplay.desktop\n"
                 "./usr/share/doc/qrvplay/copyright\n" "./usr/share/doc/qrvplay/changelog.gz\n"
                 "./usr/share/man/man1/qrvplay.1.gz\n" "./usr/share/man/man1/tagsmith.1.gz\n"
                 "./usr/share/man/man1/QRChanger.1.gz\n" "./usr/share/man/ja/man1/qrvplay.1.gz\n")
  string(FIND "${contents}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${expected}")
  endif()
endforeach()
# the newest changelog entry is the package's own version
execute_process(COMMAND dpkg-deb -f ${debs} Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-deb --fsys-tarfile ${debs} COMMAND tar -xO ./usr/share/doc/qrvplay/changelog.gz
                COMMAND gzip -dc OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^qrvplay \\(${version}\\) ")
  string(REGEX MATCH "^[^\n]*" newest "${changelog}")
  message(FATAL_ERROR "the newest changelog entry \"${newest}\" is not version ${version}")
endif()
