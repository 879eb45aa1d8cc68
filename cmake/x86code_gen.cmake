# Assembles the x86 sources into "x86/game_code.h" (run by x86code.cmake as a script).
# Each block of a source is a section .x86.NAME, listed with its game address in the
# section .x86.layout as "NAME ADDRESS" lines; the block is linked at that address and its
# bytes become quarnel::x86::NAME (std::array) with its address as NAMEAt.
# In: AS, LD, OBJCOPY, SOURCES (separated by |), INCLUDE_DIR, WORK_DIR, OUTPUT.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" sources "${SOURCES}")
file(MAKE_DIRECTORY ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "x86 code: ${ARGN}\n${out}${err}")
  endif()
endfunction()

set(body "")
set(names "")
foreach(source ${sources})
  get_filename_component(stem ${source} NAME_WE)
  set(object ${WORK_DIR}/${stem}.o)
  run(${AS} --32 --fatal-warnings -I ${INCLUDE_DIR} -o ${object} ${source})
  run(${OBJCOPY} --dump-section .x86.layout=${WORK_DIR}/${stem}.layout ${object})
  file(STRINGS ${WORK_DIR}/${stem}.layout layout)

  set(starts "")
  set(blocks "")
  foreach(line ${layout})
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*) (0x[0-9A-Fa-f]+)$")
      message(FATAL_ERROR "x86 code: ${source}: bad block line '${line}'")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(at ${CMAKE_MATCH_2})
    if(name IN_LIST names)
      message(FATAL_ERROR "x86 code: block ${name} defined twice")
    endif()
    list(APPEND names ${name})
    list(APPEND blocks "${name}=${at}")
    list(APPEND starts --section-start=.x86.${name}=${at})
  endforeach()

  # The blocks of one source may overlap in the game (versions, alternatives): no check.
  set(linked ${WORK_DIR}/${stem}.elf)
  run(${LD} -m elf_i386 -nostdlib -static -e 0 --no-check-sections --fatal-warnings
      ${starts} -o ${linked} ${object})

  string(APPEND body "\n// ${stem}.s\n")
  foreach(block ${blocks})
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${block}")
    set(name ${CMAKE_MATCH_1})
    set(at ${CMAKE_MATCH_2})
    set(bin ${WORK_DIR}/${name}.bin)
    run(${OBJCOPY} --dump-section .x86.${name}=${bin} ${linked})
    file(READ ${bin} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(TOUPPER "${hex}" hex)
    string(APPEND body "inline constexpr std::uint32_t ${name}At = ${at};\n"
                       "inline constexpr std::array<std::uint8_t, ${size}> ${name}{")
    # Twelve bytes a line.
    set(offset 0)
    while(offset LESS digits)
      string(SUBSTRING "${hex}" ${offset} 24 line)
      string(REGEX REPLACE "(..)" "0x\\1, " line "${line}")
      string(STRIP "${line}" line)
      string(APPEND body "\n    ${line}")
      math(EXPR offset "${offset} + 24")
    endwhile()
    string(REGEX REPLACE ",$" "};\n" body "${body}")
  endforeach()
endforeach()

set(text "// Generated from src/game/x86 at build time; do not edit.
// Each array holds x86 code for the game address NAMEAt; its jumps are right only there.
#pragma once

#include <array>
#include <cstdint>

namespace quarnel::x86 {
${body}
}  // namespace quarnel::x86
")
file(WRITE ${OUTPUT} "${text}")
