# Every folder with a CMakeLists.txt directly under `root` is added, so a new
# engine service or game subsystem needs no edit of a shared file.
function(ms_add_subdirectories root)
  file(GLOB children RELATIVE "${CMAKE_SOURCE_DIR}/${root}" "${CMAKE_SOURCE_DIR}/${root}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS "${CMAKE_SOURCE_DIR}/${root}/${child}/CMakeLists.txt")
      add_subdirectory("${CMAKE_SOURCE_DIR}/${root}/${child}" "${CMAKE_BINARY_DIR}/${root}/${child}")
    endif()
  endforeach()
endfunction()

# A static library made of every .cpp in the calling folder (recursively).
#   ms_add_module(engine_core PUBLIC_DEPS engine_math spdlog::spdlog)
function(ms_add_module name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  ms_set_warnings(${name})
endfunction()

# A GoogleTest executable made of every .cpp in the calling folder. A parameterised
# case is listed under the name its suite's generator gives it, never with its
# printed value: a struct prints as raw bytes, addresses included, which change
# from build to build.
#   ms_add_test(test_core DEPS engine_core)
function(ms_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    message(WARNING "${name}: no test sources yet in ${CMAKE_CURRENT_SOURCE_DIR}")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ms_test_support GTest::gmock GTest::gtest_main)
  ms_set_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
