# Run by cpack on the staged package tree just before it makes the .deb (CPACK_PRE_BUILD_SCRIPTS):
# adds to the Depends field the packages of the shared libraries the programs and our libraries
# link, as dpkg-shlibdeps finds them.
#
# This takes the place of CPack's own dpkg-shlibdeps run (CPACK_DEBIAN_PACKAGE_SHLIBDEPS), which
# also gives the package postinst and postrm scripts that call ldconfig whenever a library lies
# anywhere under usr/lib. Ours lie in the private folder usr/lib/qrvplay, which the loader never
# searches (the programs find them through their RUNPATH), so the package needs no scripts.
set(root ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE files LIST_DIRECTORIES false ${root}/usr/bin/* ${root}/usr/lib/*)
set(elf_files)
foreach(file ${files})
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files ${file})
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "DebDepends: no program or library in ${root}")
endif()

# dpkg-shlibdeps wants a source package's control file, and takes the folder holding DEBIAN as
# the package being built, so our own libraries count as part of it.
file(WRITE ${root}/debian/control "")
file(MAKE_DIRECTORY ${root}/DEBIAN)
execute_process(COMMAND dpkg-shlibdeps -O -l${root}/${CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS} ${elf_files}
                WORKING_DIRECTORY ${root}
                OUTPUT_VARIABLE substvars ERROR_VARIABLE problems RESULT_VARIABLE found
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${root}/debian ${root}/DEBIAN)
if(NOT found EQUAL 0 OR NOT substvars MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "DebDepends: dpkg-shlibdeps failed:\n${problems}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
