# Runs lintian on the package deb_package built, and fails on every error and on every warning
# that is not accepted below with its reason. Pedantic and informational tags are shown only.
#   cmake -DWORK=<folder of the .deb> -P DebLintian.cmake
cmake_minimum_required(VERSION 3.25)
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message("lintian is not installed: the package check is skipped (apt-get install lintian)")
  return()
endif()

# Warnings that stay, each for a reason lintian cannot know (none so far).
set(accepted_warnings)

file(GLOB debs ${WORK}/qrvplay_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "no single package in ${WORK}: ${debs}")
endif()
execute_process(COMMAND ${LINTIAN} --info --display-info --pedantic --tag-display-limit 0 ${debs}
                OUTPUT_VARIABLE report ERROR_VARIABLE problems RESULT_VARIABLE checked)
message("${report}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${report}")
set(refused "")
foreach(fault ${faults})
  string(STRIP "${fault}" fault)
  if(fault MATCHES "^W: qrvplay[^:]*: ([a-z0-9+.-]+)" AND CMAKE_MATCH_1 IN_LIST accepted_warnings)
    continue()
  endif()
  string(APPEND refused "  ${fault}\n")
endforeach()
if(refused OR NOT checked EQUAL 0)
  message(FATAL_ERROR "lintian finds faults in the package:\n${refused}${problems}")
endif()
