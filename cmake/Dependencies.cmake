# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(LibLZMA REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Header-only, and installed on the default include path.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
find_path(GLM_INCLUDE_DIR glm/vec3.hpp REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8cpp/utf8.h REQUIRED)

# Their feature macros are the compiler's defaults already, and would void the precompiled header.
set_target_properties(PkgConfig::SDL PkgConfig::Secret PROPERTIES INTERFACE_COMPILE_OPTIONS "")
