# The browser build's libraries, under the same target names the desktop build finds through its
# packages, so engine/ and app/ link the same way on both. Bullet and SQLite compile from the pinned
# sources in WALLOP_WEB_DEPS (scripts/web.sh checks and fetches them); SDL 2 comes prebuilt from
# there too (scripts/web.sh builds it once with its own CMake). Header-only libraries are Debian's.

set(WALLOP_WEB_DEPS "$ENV{HOME}/.cache/wallop/web-deps" CACHE PATH "Folder holding the browser build's pinned sources")
set(WALLOP_WEB_SDL_PREFIX "" CACHE PATH "Where scripts/web.sh installed the browser build of SDL 2")
set(bullet_src "${WALLOP_WEB_DEPS}/bullet3-3.24/src")
set(sqlite_src "${WALLOP_WEB_DEPS}/sqlite-autoconf-3440200")
foreach(needed "${bullet_src}/btBulletDynamicsCommon.h" "${sqlite_src}/sqlite3.c" "${WALLOP_WEB_SDL_PREFIX}/lib/libSDL2.a")
  if(NOT EXISTS "${needed}")
    message(FATAL_ERROR "browser build: ${needed} is missing; run scripts/web.sh, which fetches and builds the pinned sources")
  endif()
endforeach()

# Exceptions as WebAssembly's own (no cost until one is thrown); the coroutine TS for libc++ 14.
add_compile_options(-fwasm-exceptions "$<$<COMPILE_LANGUAGE:CXX>:-fcoroutines-ts;-Wno-deprecated-experimental-coroutine>")
add_link_options(-fwasm-exceptions)

# Third-party code is compiled without our warnings and seen through -isystem.
file(GLOB_RECURSE bullet_sources CONFIGURE_DEPENDS
     "${bullet_src}/LinearMath/*.cpp" "${bullet_src}/BulletCollision/*.cpp" "${bullet_src}/BulletDynamics/*.cpp")
add_library(web_bullet STATIC ${bullet_sources})
target_include_directories(web_bullet SYSTEM PUBLIC "${bullet_src}")
target_compile_options(web_bullet PRIVATE -w)
add_library(PkgConfig::BULLET ALIAS web_bullet)

# The rollback journal instead of a write-ahead log: a page's files live in memory and are mirrored
# to the browser's storage at each sync (engine/store/BrowserFiles.cpp), and without shared memory
# between processes there is nothing a WAL would buy.
add_library(web_sqlite STATIC "${sqlite_src}/sqlite3.c")
target_include_directories(web_sqlite SYSTEM PUBLIC "${sqlite_src}")
target_compile_definitions(web_sqlite PRIVATE SQLITE_OMIT_WAL SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=0
                           SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
target_compile_options(web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

add_library(web_sdl2 INTERFACE)
target_include_directories(web_sdl2 SYSTEM INTERFACE "${WALLOP_WEB_SDL_PREFIX}/include/SDL2")
target_link_libraries(web_sdl2 INTERFACE "${WALLOP_WEB_SDL_PREFIX}/lib/libSDL2.a")
add_library(SDL2::SDL2 ALIAS web_sdl2)

# Debian's header-only libraries, each through a folder that holds only it: /usr/include itself
# would put the desktop's C library before emscripten's.
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir glm nlohmann CLI)
  file(MAKE_DIRECTORY "${web_headers}")
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE "${web_headers}")
add_library(glm::glm ALIAS web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)

# stb's implementations, which Debian ships compiled in libstb.
add_library(web_stb STATIC "${CMAKE_CURRENT_LIST_DIR}/web_stb.c")
target_include_directories(web_stb SYSTEM PUBLIC /usr/include/stb)
target_compile_options(web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS web_stb)

# GL comes from emscripten's WebGL 2 library; there is no libepoxy to link.
add_library(web_gl INTERFACE)
add_library(PkgConfig::EPOXY ALIAS web_gl)
