# The Debian packages the layers build on (scripts/packages.txt installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(VX_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
add_library(vx::sdl2 ALIAS PkgConfig::VX_SDL2)

find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

find_path(VX_CHIPMUNK_INCLUDE chipmunk/chipmunk.h REQUIRED)
find_library(VX_CHIPMUNK_LIB chipmunk REQUIRED)
add_library(vx_chipmunk INTERFACE)
target_include_directories(vx_chipmunk INTERFACE ${VX_CHIPMUNK_INCLUDE})
target_link_libraries(vx_chipmunk INTERFACE ${VX_CHIPMUNK_LIB} m)
add_library(vx::chipmunk ALIAS vx_chipmunk)

if(VX_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(VX_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
