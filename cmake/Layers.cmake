# Every C++ source below a folder.
function(vellory_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Makes the current folder one layer of the game's library, standing on the layers named after it.
function(vellory_layer name)
    vellory_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
