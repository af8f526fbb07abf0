set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Coin ranges and damage depend on single-precision rounding, so multiplies and adds must not be fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Collects the sources under the given folders, less those that an earlier call has taken.
function(drav_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    get_property(taken GLOBAL PROPERTY DRAV_TAKEN_SOURCES)
    if(taken)
        list(REMOVE_ITEM found ${taken})
    endif()
    set_property(GLOBAL APPEND PROPERTY DRAV_TAKEN_SOURCES ${found})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
