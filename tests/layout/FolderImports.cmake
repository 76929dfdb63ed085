# Checks that the source folders import one way: run with
#   cmake -DROOT=<source folder> -P FolderImports.cmake
# Every "#include" of a file under platform/, qrvd/, player/, tagsmith/ or changer/ must name a
# folder of the same layer or a lower one. The layers, lowest first (folders beside each other
# in one layer must not import each other either):
set(layers
  "platform/text"   # code pages, paths and texts; the platform's own layers never import a program
  "platform/forms;platform/id3;platform/lyrics;platform/audio;platform/loader;platform/qsocket"
  "platform/media"  # decoding over FFmpeg
  "platform/mp3engine;platform/midi;platform/vbwav2wma"  # the engines inside the libraries
  "platform/medialib;platform/tags"  # the media and tag libraries' interfaces and loaders
  "platform/mci;platform/vbmp3"  # the device layer and the MP3 decoder library's C interface
  "platform/system"  # folders, drives (disc images through the device layer's CUE reader)
  "platform/profile;platform/handover"
  "platform/mediaplayer"
  "qrvd"            # the helper library
  "player/Messages.h"  # the player's texts: a file of its own below every player folder
  "player/startup"  # the settings store and what start-up learns
  "player/mediainfo;player/playlist;player/lyrics;player/tools"
  "player/skin"     # skin data and its reader
  "player/display"
  "player/engines"
  "player/control"
  # the main window and its companion windows (docked, options, editor), which playback control
  # serves
  "player/mainwindow;player/windows/docked;player/windows/options;player/windows/editor"
  "player/desktop"  # the desktop's media controls over the controller and the main window
  "player"          # the entry routine and the player context
  "tagsmith;changer")

function(layer_of folder out)
  set(index 0)
  set(found -1)
  foreach(layer IN LISTS layers)
    foreach(member IN ITEMS ${layer})
      if(folder STREQUAL member)
        set(found ${index})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/platform/*.cpp ${ROOT}/platform/*.h ${ROOT}/qrvd/*.cpp ${ROOT}/qrvd/*.h
     ${ROOT}/player/*.cpp ${ROOT}/player/*.h ${ROOT}/tagsmith/*.cpp ${ROOT}/tagsmith/*.h
     ${ROOT}/changer/*.cpp ${ROOT}/changer/*.h)
foreach(source IN LISTS sources)
  get_filename_component(from ${source} DIRECTORY)
  layer_of("${from}" from_layer)
  file(STRINGS ${ROOT}/${source} includes REGEX "^#include \"(platform|qrvd|player|tagsmith|changer)/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
    get_filename_component(to ${target} DIRECTORY)
    if(to STREQUAL from)
      continue()
    endif()
    layer_of("${target}" to_layer)  # a file with a layer of its own
    if(to_layer EQUAL -1)
      layer_of("${to}" to_layer)
    endif()
    if(to_layer EQUAL -1 OR from_layer EQUAL -1 OR to_layer GREATER_EQUAL from_layer)
      string(APPEND faults "  ${source} imports ${target}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Folders import against the layering:\n${faults}")
endif()
