# Every dependency comes from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Bullet's own package config is broken on Debian; CMake's module works.
find_package(Bullet REQUIRED MODULE)
add_library(gw_bullet INTERFACE)
target_include_directories(gw_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(gw_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast and Detour ship neither a CMake config nor a .pc file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_library(DETOUR_TILECACHE_LIB DetourTileCache REQUIRED)
add_library(gw_recast INTERFACE)
target_include_directories(gw_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(gw_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_TILECACHE_LIB} ${DETOUR_LIB} ${RECAST_LIB})

find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 CONFIG REQUIRED)

if(GW_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GW_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
