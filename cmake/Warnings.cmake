# Warnings for our own targets only; third-party headers are included as SYSTEM.
function(ms_set_warnings target)
  # -Wshadow=local is g++'s; the clang build of the fuzz targets goes without it.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wno-unused-parameter -Wno-missing-field-initializers)
  if(MERGESIEGE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
