find_package(PkgConfig REQUIRED)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SdlMedia REQUIRED IMPORTED_TARGET SDL2_image SDL2_ttf SDL2_mixer)

find_package(CURL REQUIRED)
# libcurl does its TLS with it, and the kit settles what it does at the exit.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)

# Only the headers: the library is loaded by a virtual machine, and links to none.
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${jdk_bin}/../include ${jdk_bin}/../include/linux)
