# The libraries we call. scripts/packages.txt names the Debian packages that bring them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET RapidJSON tinyxml2 tinygltf)
pkg_check_modules(Glm REQUIRED IMPORTED_TARGET glm)

# The game needs only the JNI headers; a virtual machine is linked by the bridge's own test alone.
if(NOT JAVA_HOME AND EXISTS /usr/lib/jvm/default-java)
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
