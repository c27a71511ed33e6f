# Debian packages, installed by scripts/install-deps.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
if(MERGESIEGE_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Bullet: CMake's own find module (Debian's BulletConfig.cmake names a missing library).
find_package(Bullet REQUIRED MODULE)
add_library(ms_bullet INTERFACE)
target_include_directories(ms_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(ms_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour ship neither pkg-config nor CMake files.
add_library(ms_recast INTERFACE)
target_include_directories(ms_recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(ms_recast INTERFACE DetourCrowd Detour Recast)

# stb: headers plus libstb.so with the implementations.
add_library(ms_stb INTERFACE)
target_include_directories(ms_stb SYSTEM INTERFACE /usr/include/stb)
target_link_libraries(ms_stb INTERFACE stb)

if(MERGESIEGE_WINDOWED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
endif()
