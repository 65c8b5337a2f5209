# Fails when a source file includes a higher layer, or when code outside the
# desktop front end includes SDL. Run by CTest:
#   cmake -DSOURCE_DIR=<folder holding src/> -P scripts/check-layers.cmake
# Layers, lowest first; an include points down (or within its own layer) only.
# Inside Network, the client sits below the session.
set(LAYERS Engine Services Foundation Economy World Interface LiveOps Tasks Network App)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

function(layer_of path out)
  set(rank -1)
  if(path MATCHES "^([A-Za-z]+)/")
    list(FIND LAYERS "${CMAKE_MATCH_1}" rank)
    # Network/Client ranks just below the rest of Network.
    if(CMAKE_MATCH_1 STREQUAL "Network" AND NOT path MATCHES "^Network/Client/")
      math(EXPR rank "${rank} * 2 + 1")
    else()
      math(EXPR rank "${rank} * 2")
    endif()
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.def")
set(faults "")
foreach(file ${files})
  layer_of("${file}" own)
  file(STRINGS "${SOURCE_DIR}/src/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      layer_of("${target}" other)
      if(own GREATER_EQUAL 0 AND other GREATER own)
        string(APPEND faults "  src/${file} includes the higher layer: ${target}\n")
      endif()
    endif()
    if(line MATCHES "[\"<]SDL2?/|[\"<]SDL[_A-Za-z]*\\.h")
      if(NOT file MATCHES "^Engine/Sdl/" AND NOT file MATCHES "^App/(main|Desktop[^/]*)\\.cpp$")
        string(APPEND faults "  src/${file} includes SDL outside the desktop front end: ${line}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" ", " order "${LAYERS}")
  message(FATAL_ERROR "Includes must point down the layers (${order}):\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, every include points down")
