# Cross-compiles for Windows; LUMORA_PROCESSOR is x86_64 or i686.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LUMORA_PROCESSOR})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMORA_PROCESSOR)

# The -win32 compilers need no threading library, and only their run time can be unloaded without a trace.
set(CMAKE_CXX_COMPILER ${LUMORA_PROCESSOR}-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER ${LUMORA_PROCESSOR}-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../dev wine)
