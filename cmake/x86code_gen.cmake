# Assembles the x86 sources into "x86/game_code.h" (run by x86code.cmake as a script).
#
# The addresses come from the game's address table (src/game/addrtable.h): each row NAME of
# the address set becomes the assembler's definitions NAME_10 and NAME_101 (an array's element
# ARRAY[I] becomes ARRAYI_10 and ARRAYI_101; a version whose address is 0 gets none), written
# to addrtable.inc, which every source includes through blocks.inc. The rows beside the set
# (GAME_MOVED, GAME_MOVED_IN, GAME_PAIR) are read for their names only.
#
# Each block of a source is a section .x86.NAME, listed in the section .x86.layout as a
# "NAME PLACE" line, PLACE being one of those definitions; the block is linked at that address
# and its bytes become quarnel::x86::NAME (std::array) with its address as NAMEAt. The header
# also lists every definition (x86::definitions) and every block with the table row it lies
# at (x86::blocks), from which the layout table of blocks is built.
# The offsets of the game's objects come from the layout table (src/game/gamelayout.h): each
# field NAME of namespace NS becomes the definition NS_NAME, written to layout.inc.
#
# In: AS, LD, OBJCOPY, SOURCES (separated by |), TABLE, LAYOUT, INCLUDE_DIR, WORK_DIR, OUTPUT.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" sources "${SOURCES}")
file(MAKE_DIRECTORY ${WORK_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "x86 code: ${ARGN}\n${out}${err}")
  endif()
endfunction()

# --- The address table -------------------------------------------------------------------------

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(hex "0x[0-9A-Fa-f]+|0")
set(sp "[ \t]*")
set(c "${sp},${sp}")
set(addr_row "^GAME_ADDR\\(${sp}(${id})${c}(${hex})${c}(${hex})${sp}\\)$")
set(addr_in_row "^GAME_ADDR_IN\\(${sp}(${id})${c}([0-9]+)${c}(${hex})${c}(${hex})${sp}\\)$")
set(block_tail "${c}${id}${c}${id}${c}[0-9a-z]+${sp}\\)$")  # block, kind, length
set(block_row "^GAME_BLOCK\\(${sp}(${id})${c}(${hex})${c}(${hex})${block_tail}")
set(block_in_row "^GAME_BLOCK_IN\\(${sp}(${id})${c}([0-9]+)${c}(${hex})${c}(${hex})${block_tail}")
# The rows beside the set: no definitions (the x86 sources name the set's addresses only).
set(ofs "ofs[0-9]+")
set(moved_row "^GAME_MOVED\\(${sp}(${id})${c}(${hex})${c}(${ofs})${sp}\\)$")
set(moved_in_row "^GAME_MOVED_IN\\(${sp}(${id})${c}([0-9]+)${c}(${hex})${c}(${ofs})${sp}\\)$")
set(pair_row "^GAME_PAIR\\(${sp}(${id})${c}(${hex})${c}(${hex})${sp}\\)$")
# The preprocessor's lines that give each macro its default (nothing) and take it away.
set(macro "GAME_[A-Z_]+")
set(directive "^#(ifndef ${macro}|define ${macro}\\(\\.\\.\\.\\)|endif|undef ${macro})$")

file(STRINGS ${TABLE} table_lines)
set(inc "# Generated from src/game/addrtable.h at build time; do not edit.\n")
set(definitions "")
set(rows "")
foreach(line IN LISTS table_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^//" OR line MATCHES "${directive}")
    continue()
  endif()
  # (One MATCHES an if: a second one in the same condition would clear CMAKE_MATCH_n.)
  set(element "")
  set(beside "")
  if(line MATCHES "${addr_row}")
  elseif(line MATCHES "${block_row}")
  elseif(line MATCHES "${addr_in_row}")
    set(element yes)
  elseif(line MATCHES "${block_in_row}")
    set(element yes)
  elseif(line MATCHES "${moved_row}")
    set(beside yes)
  elseif(line MATCHES "${pair_row}")
    set(beside yes)
  elseif(line MATCHES "${moved_in_row}")
    set(beside yes)
    set(element yes)
  else()
    message(FATAL_ERROR "x86 code: ${TABLE}: not a row of the table: '${line}'")
  endif()
  if(element)
    set(row "${CMAKE_MATCH_1}[${CMAKE_MATCH_2}]")
    set(symbol ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
    set(v10 ${CMAKE_MATCH_3})
    set(v101 ${CMAKE_MATCH_4})
  else()
    set(row ${CMAKE_MATCH_1})
    set(symbol ${CMAKE_MATCH_1})
    set(v10 ${CMAKE_MATCH_2})
    set(v101 ${CMAKE_MATCH_3})
  endif()
  if(row IN_LIST rows)
    message(FATAL_ERROR "x86 code: ${TABLE}: ${row} has two rows")
  endif()
  list(APPEND rows "${row}")
  if(beside)
    continue()
  endif()
  foreach(version 10 101)
    set(value ${v${version}})
    if(value STREQUAL "0")
      continue()
    endif()
    if(version STREQUAL "101")
      set(flag true)
    else()
      set(flag false)
    endif()
    string(APPEND inc ".set ${symbol}_${version}, ${value}\n")
    string(APPEND definitions "    {\"${symbol}_${version}\", \"${row}\", ${flag}, ${value}},\n")
    set(place_${symbol}_${version} "\"${row}\", ${flag}")
    set(at_${symbol}_${version} ${value})
  endforeach()
endforeach()

# --- The layout table ----------------------------------------------------------------------------

# Each field of the game's objects (src/game/gamelayout.h), a line "inline constexpr Field<T>
# NAME{OFFSET};" (or several fields, comma-separated) inside "namespace NS {", becomes the
# definition NS_NAME of its offset: [eax+ped_health].
set(field "(${id})\\{(${hex})\\}")
set(field_row "^inline constexpr Field<[^>]+> ${field}(, ${field})*;${sp}(//.*)?$")
file(STRINGS ${LAYOUT} layout_lines)
set(layout_inc "# Generated from src/game/gamelayout.h at build time; do not edit.\n")
set(fields "")
set(field_definitions "")
set(ns "")
foreach(line IN LISTS layout_lines)
  if(line MATCHES "^namespace (${id}) \\{$")
    set(ns ${CMAKE_MATCH_1})
  elseif(line MATCHES "^inline constexpr Field<")
    if(NOT line MATCHES "${field_row}")
      message(FATAL_ERROR "x86 code: ${LAYOUT}: not a field of the layout: '${line}'")
    endif()
    string(REGEX MATCHALL "${id}\\{(${hex})\\}" defs "${line}")
    foreach(def IN LISTS defs)
      string(REGEX MATCH "^${field}$" _ "${def}")
      set(symbol ${ns}_${CMAKE_MATCH_1})
      if(symbol IN_LIST fields)
        message(FATAL_ERROR "x86 code: ${LAYOUT}: ${symbol} defined twice")
      endif()
      list(APPEND fields ${symbol})
      string(APPEND layout_inc ".set ${symbol}, ${CMAKE_MATCH_2}\n")
      string(APPEND field_definitions "    {\"${symbol}\", ${CMAKE_MATCH_2}},\n")
    endforeach()
  endif()
endforeach()

# Written only when they changed, so that the assembler's inputs keep their times.
foreach(written addrtable layout)
  if(written STREQUAL "addrtable")
    set(content "${inc}")
  else()
    set(content "${layout_inc}")
  endif()
  set(inc_file ${WORK_DIR}/${written}.inc)
  file(WRITE ${inc_file}.new "${content}")
  file(COPY_FILE ${inc_file}.new ${inc_file} ONLY_IF_DIFFERENT)
endforeach()

# --- The sources -------------------------------------------------------------------------------

set(body "")
set(names "")
set(blocks "")
foreach(source ${sources})
  get_filename_component(stem ${source} NAME_WE)
  set(object ${WORK_DIR}/${stem}.o)
  run(${AS} --32 --fatal-warnings -I ${INCLUDE_DIR} -I ${WORK_DIR} -o ${object} ${source})
  run(${OBJCOPY} --dump-section .x86.layout=${WORK_DIR}/${stem}.layout ${object})
  file(STRINGS ${WORK_DIR}/${stem}.layout layout)

  set(starts "")
  set(source_blocks "")
  foreach(line ${layout})
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*) ([A-Za-z_][A-Za-z0-9_]*)$")
      message(FATAL_ERROR "x86 code: ${source}: bad block line '${line}'")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(place ${CMAKE_MATCH_2})
    if(name IN_LIST names)
      message(FATAL_ERROR "x86 code: block ${name} defined twice")
    endif()
    if(NOT DEFINED at_${place})
      message(FATAL_ERROR "x86 code: ${source}: block ${name} is placed at '${place}', which is "
                          "no address of src/game/addrtable.h (NAME_10 or NAME_101)")
    endif()
    list(APPEND names ${name})
    list(APPEND source_blocks "${name}=${place}")
    list(APPEND starts --section-start=.x86.${name}=${at_${place}})
  endforeach()

  # The blocks of one source may overlap in the game (versions, alternatives): no check.
  set(linked ${WORK_DIR}/${stem}.elf)
  run(${LD} -m elf_i386 -nostdlib -static -e 0 --no-check-sections --fatal-warnings
      ${starts} -o ${linked} ${object})

  string(APPEND body "\n// ${stem}.s\n")
  foreach(block ${source_blocks})
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${block}")
    set(name ${CMAKE_MATCH_1})
    set(place ${CMAKE_MATCH_2})
    set(bin ${WORK_DIR}/${name}.bin)
    run(${OBJCOPY} --dump-section .x86.${name}=${bin} ${linked})
    file(READ ${bin} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(TOUPPER "${hex}" hex)
    string(APPEND body "inline constexpr std::uint32_t ${name}At = ${at_${place}};\n"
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
    string(APPEND blocks "    {\"${name}\", ${place_${place}}, ${name}At, ${name}},\n")
  endforeach()
endforeach()

set(text "// Generated from src/game/addrtable.h, gamelayout.h and x86 at build time; do not edit.
// Each array holds x86 code for the game address NAMEAt; its jumps are right only there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quarnel::x86 {
${body}
// The assembler's definitions made from the address table: symbol, row, version, value.
struct Definition {
  std::string_view symbol, row;
  bool v101;
  std::uint32_t value;
};
inline constexpr Definition definitions[] = {
${definitions}};

// The assembler's definitions made from the layout table: NS_NAME, the field's offset.
struct FieldDefinition {
  std::string_view symbol;
  std::uint32_t offset;
};
inline constexpr FieldDefinition fieldDefinitions[] = {
${field_definitions}};

// Every block with the row of the address table it is placed at (and that row's version).
struct Block {
  std::string_view name, row;
  bool v101;
  std::uint32_t at;
  std::span<const std::uint8_t> bytes;
};
inline constexpr Block blocks[] = {
${blocks}};

}  // namespace quarnel::x86
")
file(WRITE ${OUTPUT} "${text}")
