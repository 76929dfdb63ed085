# cpack builds the .deb into a folder of its own; its control fields name the libraries
# dpkg-shlibdeps found (Qt, the C library) and the fonts and sound font the programs open.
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
                 "Depends: [^\n]*libsdl2-" "Depends: [^\n]*timgm6mb-soundfont"
                 "Depends: [^\n]*fonts-ipafont-gothic"
                 "Recommends: [^\n]*fonts-wqy-microhei" "Recommends: [^\n]*xdg-utils")
  if(NOT fields MATCHES "${expected}")
    message(FATAL_ERROR "the control fields lack \"${expected}\":\n${fields}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents)
foreach(expected "./usr/bin/qrvplay\n" "./usr/lib/qrvplay/libqrvd.so\n"
                 "./usr/share/qrvplay/qrvp152.dat\n" "./usr/share/applications/qrvplay.desktop\n")
  string(FIND "${contents}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
