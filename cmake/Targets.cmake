# The settings that every target shares, and the functions that make targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_STANDARD_LIBRARIES "-lole32 -loleaut32 -luuid -lgdi32")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

include_directories(${PROJECT_SOURCE_DIR})
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/generated ${PROJECT_BINARY_DIR}/generated/idl)
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0600)
add_link_options(-static)

# COM hands interface pointers out through void**, which strict aliasing forbids.
string(APPEND CMAKE_CXX_FLAGS " -Wall -Wextra -Werror -flarge-source-files -fno-strict-aliasing -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
# The x87 unit rounds to whatever precision the host has set, so the 32-bit build does its arithmetic in SSE2, which
# rounds once to a double, as the 64-bit build does.
if(LUMORA_PROCESSOR STREQUAL "i686")
    string(APPEND CMAKE_CXX_FLAGS " -msse2 -mfpmath=sse")
endif()
if(LUMORA_CHECKED)
    # Enumerated properties hold any number, and other servers' objects carry no C++ type information.
    string(APPEND CMAKE_CXX_FLAGS " -Og -D_GLIBCXX_ASSERTIONS"
           " -fsanitize=undefined -fno-sanitize=enum,vptr -fsanitize-undefined-trap-on-error")
else()
    string(APPEND CMAKE_CXX_FLAGS " -O2")
    add_link_options(-s)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE cmake/Precompiled.h)

# Adds to a target every source in and below the given folders.
function(lumora_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    # A DLL's own export symbol would make the shared precompiled header unusable.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# A COM server DLL on the object skeleton, with a resource script and the sources in the given folders.
function(lumora_com_server target resources)
    add_library(${target} SHARED ${resources} ${PROJECT_SOURCE_DIR}/lumora/core/Exports.def)
    lumora_sources(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE lumora_core)
    # The exports keep their plain names on x86, where the compiler decorates them.
    target_link_options(${target} PRIVATE LINKER:--enable-stdcall-fixup)
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS
        "${PROJECT_BINARY_DIR}/generated/idl/${target}.tlb;${PROJECT_SOURCE_DIR}/lumora/core/Class.rgs")
endfunction()
