# The x86 code the trainer writes into the game: assembler sources under src/game/x86 (every
# *.s there, found anew at each build), assembled at build time with the host's binutils (both
# builds run on Linux) at the addresses of the game's address table (src/game/addrtable.h),
# with the offsets of its layout table (src/game/gamelayout.h), into one generated header of
# constant byte arrays, "x86/game_code.h" in the build tree.
# quarnel_x86_code(TARGET) lets a target include it.

find_program(QUARNEL_X86_AS NAMES as REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(QUARNEL_X86_LD NAMES ld REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(QUARNEL_X86_OBJCOPY NAMES objcopy REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(QUARNEL_X86_DIR ${CMAKE_SOURCE_DIR}/src/game/x86)
set(QUARNEL_X86_TABLE ${CMAKE_SOURCE_DIR}/src/game/addrtable.h)
set(QUARNEL_X86_LAYOUT ${CMAKE_SOURCE_DIR}/src/game/gamelayout.h)
file(GLOB QUARNEL_X86_SOURCES CONFIGURE_DEPENDS ${QUARNEL_X86_DIR}/*.s)
list(SORT QUARNEL_X86_SOURCES)
file(GLOB QUARNEL_X86_INCLUDES CONFIGURE_DEPENDS ${QUARNEL_X86_DIR}/*.inc)
set(QUARNEL_X86_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated)
set(QUARNEL_X86_HEADER ${QUARNEL_X86_INCLUDE_DIR}/x86/game_code.h)

string(REPLACE ";" "|" x86_sources "${QUARNEL_X86_SOURCES}")
add_custom_command(
  OUTPUT ${QUARNEL_X86_HEADER}
  COMMAND ${CMAKE_COMMAND} -DAS=${QUARNEL_X86_AS} -DLD=${QUARNEL_X86_LD}
          -DOBJCOPY=${QUARNEL_X86_OBJCOPY} -DSOURCES=${x86_sources}
          -DTABLE=${QUARNEL_X86_TABLE} -DLAYOUT=${QUARNEL_X86_LAYOUT}
          -DINCLUDE_DIR=${QUARNEL_X86_DIR}
          -DWORK_DIR=${CMAKE_BINARY_DIR}/x86code -DOUTPUT=${QUARNEL_X86_HEADER}
          -P ${CMAKE_SOURCE_DIR}/cmake/x86code_gen.cmake
  DEPENDS ${QUARNEL_X86_SOURCES} ${QUARNEL_X86_INCLUDES} ${QUARNEL_X86_TABLE} ${QUARNEL_X86_LAYOUT}
          ${CMAKE_SOURCE_DIR}/cmake/x86code_gen.cmake
  COMMENT "Assembling the game code blocks"
  VERBATIM)
add_custom_target(quarnel_x86_code_header DEPENDS ${QUARNEL_X86_HEADER})

function(quarnel_x86_code target)
  target_include_directories(${target} PUBLIC ${QUARNEL_X86_INCLUDE_DIR})
  add_dependencies(${target} quarnel_x86_code_header)
endfunction()

quarnel_x86_code(quarnel_game)  # the layout of the blocks written into the game
# The Windows tests compare what the toggles write with the blocks.
if(TARGET win_tests)
  quarnel_x86_code(win_tests)
endif()

# The native tests execute the blocks in the Unicorn emulator, and check the generator on
# good and bad input of its own.
if(TARGET unit_tests)
  quarnel_x86_code(unit_tests)
  add_test(NAME x86code.generator
           COMMAND ${CMAKE_COMMAND} -DAS=${QUARNEL_X86_AS} -DLD=${QUARNEL_X86_LD}
                   -DOBJCOPY=${QUARNEL_X86_OBJCOPY}
                   -DGEN=${CMAKE_SOURCE_DIR}/cmake/x86code_gen.cmake
                   -DINCLUDE_DIR=${QUARNEL_X86_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/x86code-test
                   -P ${CMAKE_SOURCE_DIR}/cmake/x86code_test.cmake)
  find_path(QUARNEL_UNICORN_INCLUDE unicorn/unicorn.h REQUIRED)
  find_library(QUARNEL_UNICORN_LIBRARY unicorn REQUIRED)
  target_include_directories(unit_tests SYSTEM PRIVATE ${QUARNEL_UNICORN_INCLUDE})
  target_link_libraries(unit_tests PRIVATE ${QUARNEL_UNICORN_LIBRARY})
endif()
