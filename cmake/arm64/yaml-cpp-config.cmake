# Debian cannot install libyaml-cpp-dev for two architectures at once. Its
# headers are the same for every architecture, so the native package's serve,
# with the arm64 runtime library (libyaml-cpp0.7:arm64) linked directly.
find_library(YAML_CPP_ARM64_LIBRARY NAMES libyaml-cpp.so.0.7 yaml-cpp
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
find_path(YAML_CPP_ARM64_INCLUDE_DIR yaml-cpp/yaml.h)

if(YAML_CPP_ARM64_LIBRARY AND YAML_CPP_ARM64_INCLUDE_DIR)
  if(NOT TARGET yaml-cpp)
    add_library(yaml-cpp SHARED IMPORTED)
    set_target_properties(yaml-cpp PROPERTIES
      IMPORTED_LOCATION "${YAML_CPP_ARM64_LIBRARY}"
      INTERFACE_INCLUDE_DIRECTORIES "${YAML_CPP_ARM64_INCLUDE_DIR}")
  endif()
  set(yaml-cpp_FOUND TRUE)
else()
  set(yaml-cpp_FOUND FALSE)
  set(yaml-cpp_NOT_FOUND_MESSAGE "arm64 libyaml-cpp or the yaml-cpp headers are missing: run scripts/setup arm64")
endif()
