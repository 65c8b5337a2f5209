# Fails when a co_await's operand holds a lambda that captures by copy. GCC 12
# destroys such a closure twice (one extra destructor call for every captured
# copy), so a captured Ref or shared_ptr loses a count and its object is freed
# while still held. Name the awaiter first, then await it:
#   auto done = Engine::Async::WaitUntil([self] { ... }, token);
#   co_await done;
# Run by CTest:
#   cmake -DSOURCE_DIR=<folder holding src/> -P scripts/check-awaits.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
# The check's own fixtures break the rule on purpose.
list(FILTER files EXCLUDE REGEX "^tests/support/AwaitFixtures/")
if(NOT files)
  message(FATAL_ERROR "The await check reads no source file under ${SOURCE_DIR}")
endif()
set(faults "")
foreach(file ${files})
  file(READ "${SOURCE_DIR}/${file}" text)
  string(FIND "${text}" "co_await" any)
  if(any EQUAL -1)
    continue()
  endif()
  # The operand up to the first lambda body or the statement's end.
  string(REGEX MATCHALL "co_await[^;{]*" operands "${text}")
  foreach(operand ${operands})
    string(REGEX MATCHALL "[(,][ \t\r\n]*\\[[^]]*\\]" lists "${operand}")
    foreach(list ${lists})
      string(REGEX REPLACE "^[(,][ \t\r\n]*\\[([^]]*)\\]$" "\\1" captures "${list}")
      string(REPLACE "," ";" captures "${captures}")
      foreach(capture ${captures})
        string(STRIP "${capture}" capture)
        if(NOT capture STREQUAL "" AND NOT capture STREQUAL "this" AND NOT capture MATCHES "^&")
          string(REGEX REPLACE "[ \t\r\n]+" " " shown "${operand}")
          string(APPEND faults "  ${file}: ${shown}\n")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A lambda that captures by copy is awaited in place; name the awaiter first:\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, no awaited lambda captures by copy")
