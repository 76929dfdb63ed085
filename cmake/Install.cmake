# `cmake --install` lays the staged program folder out in the usual places under the prefix:
#   bin/                 qrvplay, tagsmith, QRChanger
#   lib/qrvplay/         every shared library of ours
#   share/qrvplay/       every staged data file (badge data, messages, tool lists, manual, skins, demo)
# An executable finds the libraries through its RUNPATH $ORIGIN/../lib/qrvplay, a library the
# others through $ORIGIN; nothing needs LD_LIBRARY_PATH. The staged folder build/stage keeps
# its flat layout, where everything is found beside the programs ($ORIGIN).
include(GNUInstallDirs)

# The programs look for these two folders beside their own bin/ folder, so both are fixed
# relative to the prefix (Debian's multiarch library folder is not used for private libraries).
set(QRV_INSTALL_LIBDIR lib/qrvplay)
set(QRV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/qrvplay)

# qrv_installable_targets(<directory> <executables out> <libraries out>): the executables and
# shared libraries built by default under <directory>, leaving out the tests and benchmarks.
function(qrv_installable_targets dir executables_out libraries_out)
  set(executables ${${executables_out}})
  set(libraries ${${libraries_out}})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(excluded)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND executables ${target})
    elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      list(APPEND libraries ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    if(NOT subdir MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench)(/|$)")
      qrv_installable_targets(${subdir} executables libraries)
    endif()
  endforeach()
  set(${executables_out} ${executables} PARENT_SCOPE)
  set(${libraries_out} ${libraries} PARENT_SCOPE)
endfunction()

set(QRV_INSTALLED_PROGRAMS)
set(QRV_INSTALLED_LIBRARIES)
qrv_installable_targets(${PROJECT_SOURCE_DIR} QRV_INSTALLED_PROGRAMS QRV_INSTALLED_LIBRARIES)

# RUNPATHs. CMake's own rewriting at install time pads the staged copies' RUNPATH with empty
# entries, which the loader takes as the current folder; so every installed target is linked
# with its final RUNPATH, and only the executables' is shortened in place when installed:
#   libraries            $ORIGIN, staged and installed alike
#   staged executables   $ORIGIN:$ORIGIN/../lib/qrvplay (their libraries are beside them; the
#                        second entry, which names nothing there, leaves room for the installed one)
#   installed ones       $ORIGIN/../lib/qrvplay
file(RELATIVE_PATH qrv_bin_to_lib ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QRV_INSTALL_LIBDIR})
set_target_properties(${QRV_INSTALLED_LIBRARIES} PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                                                             INSTALL_RPATH "$ORIGIN")
set_target_properties(${QRV_INSTALLED_PROGRAMS} PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                      INSTALL_RPATH "$ORIGIN;$ORIGIN/${qrv_bin_to_lib}")

install(TARGETS ${QRV_INSTALLED_LIBRARIES} LIBRARY DESTINATION ${QRV_INSTALL_LIBDIR})
install(TARGETS ${QRV_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program ${QRV_INSTALLED_PROGRAMS})
  install(CODE "file(RPATH_SET FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
                              NEW_RPATH \"\$ORIGIN/${qrv_bin_to_lib}\")")
endforeach()

# The data files: exactly what assets/ stages beside the programs.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/stage/ DESTINATION ${QRV_INSTALL_DATADIR})
