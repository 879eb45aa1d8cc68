# Windows build (mingw-w64, see mingw-w64-x86_64.cmake): the Win32 platform, Quarnel.exe,
# the stand-in game and the Windows integration tests.

# A library built once from Debian's source package into the build folder by its script,
# unless `marker` (a file the build leaves) is there already.
function(quarnel_build_once marker script what)
  if(NOT EXISTS ${marker})
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/${script} ${CMAKE_BINARY_DIR}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${what} for Windows could not be built (scripts/${script})")
    endif()
  endif()
endfunction()

# Release, the build a player gets: -O2 (GCC's -O3 warns of overlaps that cannot happen in
# the library's string code) with debug information, which the Quarnel target moves out of
# the image into a file of its own.
set(CMAKE_C_FLAGS_RELEASE "-O2 -g -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g -DNDEBUG")

# --- libjpeg, built from Debian's libjpeg-turbo source package into the build folder -------
set(QUARNEL_LIBJPEG_PREFIX ${CMAKE_BINARY_DIR}/libjpeg-win)
quarnel_build_once(${QUARNEL_LIBJPEG_PREFIX}/lib/libjpeg.a build-libjpeg-win libjpeg)
add_library(jpeg_win STATIC IMPORTED)
set_target_properties(jpeg_win PROPERTIES
  IMPORTED_LOCATION ${QUARNEL_LIBJPEG_PREFIX}/lib/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES ${QUARNEL_LIBJPEG_PREFIX}/include)
target_link_libraries(quarnel_dispatcher PRIVATE jpeg_win)  # the screenshots' JPEG files

# --- GoogleTest, built from Debian's googletest source for mingw into the build folder --------
set(QUARNEL_GTEST_PREFIX ${CMAKE_BINARY_DIR}/googletest-win)
quarnel_build_once(${QUARNEL_GTEST_PREFIX}/lib/cmake/GTest/GTestConfig.cmake
                   build-googletest-win GoogleTest)
# The toolchain looks for packages only under its find roots: the prefix becomes one.
list(APPEND CMAKE_FIND_ROOT_PATH ${QUARNEL_GTEST_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${QUARNEL_GTEST_PREFIX})
find_package(GTest CONFIG REQUIRED)

# --- The Win32 platform ----------------------------------------------------------------------
quarnel_layer(quarnel_win32 HEADERS platform/win32/*.h SOURCES platform/win32/*.cpp)
# comdlg32 is not imported: the dialogs load it when one is first opened (dialogs.cpp).
target_link_libraries(quarnel_win32 PUBLIC quarnel_platform
  user32 gdi32 advapi32 shell32 ole32 comctl32 dinput8 dxguid kernel32)

# --- The Win32 view: compiled once, for Quarnel.exe and the integration tests ------------------
# It draws the control model; the Win32 platform's handle and string helpers are its tools.
quarnel_layer(quarnel_view HEADERS ui/win32/*.h SOURCES ui/win32/*.cpp)
target_link_libraries(quarnel_view PUBLIC quarnel_ui quarnel_win32 jpeg_win)

# --- The program's Windows entry: its headers, which the integration tests include too ---------
quarnel_layer(quarnel_entry HEADERS main/win32/*.h)
set(QUARNEL_ENTRY_INCLUDE ${CMAKE_BINARY_DIR}/include/quarnel_entry)

# --- Quarnel.exe: the program's Windows entry, its icon and manifest, and the windows' pictures
file(GLOB QUARNEL_PROGRAM_SOURCES CONFIGURE_DEPENDS src/main/win32/*.cpp)
file(GLOB QUARNEL_VIEW_RESOURCES CONFIGURE_DEPENDS src/resources/*.rc)
file(GLOB QUARNEL_VIEW_PICTURES CONFIGURE_DEPENDS src/resources/*.bmp src/resources/*.jpg)
set(QUARNEL_ICON ${CMAKE_SOURCE_DIR}/src/main/win32/quarnel.ico)
add_executable(Quarnel WIN32 ${QUARNEL_PROGRAM_SOURCES} src/main/win32/quarnel.rc
                             ${QUARNEL_VIEW_RESOURCES})
target_link_options(Quarnel PRIVATE -municode)
target_include_directories(Quarnel PRIVATE ${QUARNEL_ENTRY_INCLUDE})
target_link_libraries(Quarnel PRIVATE quarnel_view quarnel_win32 quarnel_windows)
# A player's Quarnel.exe carries no debug information: it goes into Quarnel.debug beside it,
# which the image names by a debug link, so a crash can still be read with it.
find_program(QUARNEL_MINGW_OBJCOPY NAMES ${MINGW_TRIPLE}-objcopy REQUIRED)
add_custom_command(TARGET Quarnel POST_BUILD
  COMMAND ${QUARNEL_MINGW_OBJCOPY} --only-keep-debug $<TARGET_FILE:Quarnel> Quarnel.debug
  COMMAND ${QUARNEL_MINGW_OBJCOPY} --strip-debug --strip-unneeded
          --add-gnu-debuglink=Quarnel.debug $<TARGET_FILE:Quarnel>
  WORKING_DIRECTORY $<TARGET_FILE_DIR:Quarnel>
  COMMENT "Quarnel.exe: debug information into Quarnel.debug")
set_source_files_properties(src/main/win32/quarnel.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/main/win32/quarnel.manifest")
set_source_files_properties(${QUARNEL_VIEW_RESOURCES} PROPERTIES OBJECT_DEPENDS
  "${QUARNEL_VIEW_PICTURES};${QUARNEL_ICON}")

# --- The stand-in game -------------------------------------------------------------------------
# It maps the game's address range 0x400000..0x1400000 at those very addresses: linked at
# image base 0x400000 without relocation, with an uninitialised section .gamemem from the
# first page after the headers up to 0x1400000, and its own code and data above that range,
# so that patches to game code never hit it. The linker script is the toolchain's default
# one with .gamemem put in front of .text.
set(QUARNEL_GAME_END 0x1400000)
find_program(QUARNEL_MINGW_LD NAMES ${MINGW_TRIPLE}-ld x86_64-w64-mingw32-ld REQUIRED)
execute_process(COMMAND ${QUARNEL_MINGW_LD} --verbose OUTPUT_VARIABLE ld_verbose
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n=+\n(.*)\n=+" ld_default "${ld_verbose}")
set(ld_script "${CMAKE_MATCH_1}")
set(gamemem_section
"  .gamemem __image_base__ + __section_alignment__ :
  {
    __gamemem_start__ = . ;
    . = ${QUARNEL_GAME_END} - __image_base__ - __section_alignment__ ;
  }
  .text ALIGN(__section_alignment__) :
")
string(REGEX REPLACE "\n  \\.text +__image_base__[^\n]*:\n" "\n${gamemem_section}" standin_script
       "${ld_script}")
if(standin_script STREQUAL ld_script OR NOT standin_script MATCHES "\\.gamemem")
  message(FATAL_ERROR "the stand-in's linker script: .text not found in the default script")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/gta_standin.ld "${standin_script}\n")

file(GLOB QUARNEL_STANDIN_SOURCES CONFIGURE_DEPENDS tests/standin/*.cpp)
add_executable(gta_standin WIN32 ${QUARNEL_STANDIN_SOURCES})
target_include_directories(gta_standin PRIVATE tests)
target_link_libraries(gta_standin PRIVATE quarnel_gameimage quarnel_game user32 gdi32 shell32)
target_link_options(gta_standin PRIVATE -municode -Wl,--image-base,0x400000
  -Wl,--disable-dynamicbase -Wl,--disable-high-entropy-va -Wl,-T,${CMAKE_BINARY_DIR}/gta_standin.ld)
set_target_properties(gta_standin PROPERTIES LINK_DEPENDS ${CMAKE_BINARY_DIR}/gta_standin.ld)

# --- Windows integration tests: one executable for all cases, run under Wine by scripts/test --
file(GLOB QUARNEL_WIN_TESTS CONFIGURE_DEPENDS tests/win/*.cpp)
if(QUARNEL_WIN_TESTS)
  add_executable(win_tests ${QUARNEL_WIN_TESTS})
  target_include_directories(win_tests PRIVATE tests ${QUARNEL_ENTRY_INCLUDE})
  target_link_libraries(win_tests PRIVATE quarnel_view quarnel_win32 quarnel_windows
                                          quarnel_gameimage quarnel_codepages GTest::gtest
                                          GTest::gtest_main)
  add_dependencies(win_tests gta_standin Quarnel)
endif()

# --- The side-by-side measurement under Wine (scripts/bench-wine): three reference programs and
# the launcher that times them and Quarnel. Built only on demand.
add_executable(bench_ref_window WIN32 EXCLUDE_FROM_ALL bench/wine/refwindow.cpp)
target_link_options(bench_ref_window PRIVATE -municode)
target_link_libraries(bench_ref_window PRIVATE user32 gdi32)
add_executable(bench_ref_dinput WIN32 EXCLUDE_FROM_ALL bench/wine/refdinput.cpp)
target_link_options(bench_ref_dinput PRIVATE -municode)
target_link_libraries(bench_ref_dinput PRIVATE user32 gdi32 ole32 comctl32 dinput8 dxguid)
add_executable(bench_ref_poll WIN32 EXCLUDE_FROM_ALL bench/wine/refdinput.cpp)
target_compile_definitions(bench_ref_poll PRIVATE BENCH_REF_POLL)
target_link_options(bench_ref_poll PRIVATE -municode)
target_link_libraries(bench_ref_poll PRIVATE user32 gdi32 ole32 comctl32 dinput8 dxguid)
add_executable(bench_launch EXCLUDE_FROM_ALL bench/wine/launch.cpp)
target_link_options(bench_launch PRIVATE -municode)
target_link_libraries(bench_launch PRIVATE user32 kernel32)
