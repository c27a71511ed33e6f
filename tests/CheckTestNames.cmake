# Fails when a listed test shows a parameterised case by what GoogleTest prints for
# it ("40-byte object <...>") or by its bare index ("/3"): its suite lacks a name
# generator, or its executable was added without NO_PRETTY_VALUES.
#   cmake -DBUILD_DIR=<build folder> -DCTEST=<ctest> -P CheckTestNames.cmake
execute_process(COMMAND "${CTEST}" -N WORKING_DIRECTORY "${BUILD_DIR}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not list the tests in ${BUILD_DIR}: ${result}")
endif()
string(REGEX MATCHALL "[^\n]*(byte object[^\n]*|/[0-9]+)\n" unnamed "${listing}")
if(unnamed)
  string(JOIN "" unnamed ${unnamed})
  message(FATAL_ERROR "parameterised cases without a readable name:\n${unnamed}")
endif()
