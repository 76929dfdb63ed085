# Precompiled headers: the Qt, standard library and test framework headers nearly every file
# includes are parsed once per build tree instead of once per file. There are four header sets,
# each compiled once in a host target of its own and reused by every target of ours that uses
# the same part of Qt:
#   core     Qt Core and the standard library (targets over Qt Core alone)
#   gui      core and Qt Gui
#   widgets  gui and Qt Widgets
#   tests    widgets and GoogleTest/GoogleMock (the test programs and their helper libraries)
# A target compiled with its own flags (the shared libraries with hidden symbols) keeps parsing
# the headers itself, since a precompiled header only serves compiles with the flags it was
# made with. They are off when the tree compiles through a launcher such as ccache (which cannot
# cache compiles that use them, and makes rebuilds cheap by itself);
# -DQRV_PRECOMPILED_HEADERS=OFF also builds without them (to check that every file includes what
# it uses).
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(qrv_pch_default OFF)
else()
  set(qrv_pch_default ON)
endif()
option(QRV_PRECOMPILED_HEADERS "Precompile the common Qt, standard and test headers"
       ${qrv_pch_default})
if(QRV_PRECOMPILED_HEADERS)
  # SDL's compile flags define _REENTRANT, which the C library headers test; defined everywhere
  # (it changes nothing with glibc), the files over SDL share the headers with the others.
  add_compile_definitions(_REENTRANT)
endif()

set(QRV_PCH_CORE
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <functional> <memory>
  <mutex> <optional> <string> <thread> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QList> <QObject>
  <QString> <QStringList> <QTemporaryDir> <QTimer>)
set(QRV_PCH_GUI <QColor> <QFont> <QImage> <QPainter> <QPixmap>)
set(QRV_PCH_WIDGETS <QApplication> <QLabel> <QMouseEvent> <QPushButton> <QWidget>)
set(QRV_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

# qrv_pch_host(<set> HEADERS <header>... LIBS <library>...): the target that compiles the set.
function(qrv_pch_host set)
  cmake_parse_arguments(H "" "" "HEADERS;LIBS" ${ARGN})
  set(host qrv_pch_${set})
  add_library(${host} STATIC ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
  set_target_properties(${host} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  target_link_libraries(${host} PRIVATE ${H_LIBS})
  target_precompile_headers(${host} PRIVATE ${H_HEADERS})
  qrv_warnings(${host})
endfunction()

# qrv_compile_usage(<target> <out>): the libraries whose headers <target> compiles against
# (its own and, through the libraries it links, theirs; link-only dependencies excluded).
function(qrv_compile_usage target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    if(current STREQUAL target)
      get_target_property(libraries ${current} LINK_LIBRARIES)
    else()
      get_target_property(libraries ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(library IN LISTS libraries)
      if(library AND NOT library MATCHES "^\\$<")
        list(APPEND pending ${library})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# qrv_pch_set(<target> <out>): the header set <target> can use, or "" for none.
function(qrv_pch_set target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(visibility)
    return()
  endif()
  qrv_compile_usage(${target} usage)
  if("GTest::gtest" IN_LIST usage OR "GTest::gmock" IN_LIST usage)
    set(${out} tests PARENT_SCOPE)
  elseif("Qt6::Widgets" IN_LIST usage)
    set(${out} widgets PARENT_SCOPE)
  elseif("Qt6::Gui" IN_LIST usage)
    set(${out} gui PARENT_SCOPE)
  elseif("Qt6::Core" IN_LIST usage)
    set(${out} core PARENT_SCOPE)
  endif()
endfunction()

# qrv_targets_in(<directory> <out>): the targets defined in <directory> and below it.
function(qrv_targets_in directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    qrv_targets_in(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# qrv_precompile_headers(): gives every C++ target of the tree its header set. Called once,
# after every target is defined.
function(qrv_precompile_headers)
  if(NOT QRV_PRECOMPILED_HEADERS)
    return()
  endif()
  qrv_pch_host(core HEADERS ${QRV_PCH_CORE} LIBS Qt6::Core)
  qrv_pch_host(gui HEADERS ${QRV_PCH_CORE} ${QRV_PCH_GUI} LIBS Qt6::Gui)
  qrv_pch_host(widgets HEADERS ${QRV_PCH_CORE} ${QRV_PCH_GUI} ${QRV_PCH_WIDGETS} LIBS Qt6::Widgets)
  if(TARGET GTest::gtest)
    qrv_pch_host(tests HEADERS ${QRV_PCH_CORE} ${QRV_PCH_GUI} ${QRV_PCH_WIDGETS} ${QRV_PCH_TESTS}
                 LIBS Qt6::Widgets GTest::gtest GTest::gmock)
  endif()
  qrv_targets_in(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$"
       OR target MATCHES "^qrv_pch_")
      continue()
    endif()
    qrv_pch_set(${target} set)
    if(set AND TARGET qrv_pch_${set})
      target_precompile_headers(${target} REUSE_FROM qrv_pch_${set})
    endif()
  endforeach()
endfunction()
