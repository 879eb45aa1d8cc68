# Checks the x86 code generator (x86code_gen.cmake) on a small table, layout and source of its
# own: what it makes of good input, and that it stops the build on a table row or a field it
# cannot read, a row or field given twice and a block placed anywhere but at an address of the
# table.
# Run by ctest as a script. In: AS, LD, OBJCOPY, GEN, INCLUDE_DIR, WORK_DIR.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(good_table "// A comment line, and an empty one:

#ifndef GAME_PAIR
#define GAME_PAIR(...)
#endif
GAME_ADDR(siteAddr, 0x401000, 0x402000)
GAME_BLOCK(caveAddr, 0x500000, 0, cave, routine, assembled)
  GAME_ADDR_IN( listAddr , 2 , 0x600000 , 0x600010 )
GAME_MOVED(dataAddr, 0x700000, ofs3)
GAME_MOVED_IN(dataList, 0, 0x700010, ofs0)
GAME_PAIR(pairAddr, 0x700020, 0x700030)
#undef GAME_PAIR
")
set(good_layout "// Fields one and two a line, in namespaces, and lines that are no field:
namespace quarnel {

namespace ped {
inline constexpr Field<float> health{0x540};  // a comment behind
inline constexpr Field<float> posX{0x30}, posY{0x34};
constexpr Field<std::int32_t> clipAmmo(std::uint32_t slot) { return {0x5A0 + slot}; }
inline constexpr std::array<Field<Addr>, 2> seats{{{0x464}, {0x468}}};
}  // namespace ped

}  // namespace quarnel
")
set(layout "${good_layout}")
set(good_source ".include \"blocks.inc\"
hook jumpIn, siteAddr_10, caveAddr_10, 6
block code, caveAddr_10
  mov eax, dword ptr [listAddr2_101]
  ret
block fieldCode, siteAddr_101
  mov dword ptr [eax+ped_health], ecx
  fld dword ptr [esi+ped_posY]
")

# Runs the generator on TABLE and SOURCE; sets rc and out (its messages) in the caller.
function(generate name table source)
  set(dir ${WORK_DIR}/${name})
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${dir}/table.h "${table}")
  file(WRITE ${dir}/layout.h "${layout}")
  file(WRITE ${dir}/code.s "${source}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DAS=${AS} -DLD=${LD} -DOBJCOPY=${OBJCOPY} -DSOURCES=${dir}/code.s
            -DTABLE=${dir}/table.h -DLAYOUT=${dir}/layout.h -DINCLUDE_DIR=${INCLUDE_DIR}
            -DWORK_DIR=${dir}/work
            -DOUTPUT=${dir}/game_code.h -P ${GEN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")  # CMake wraps its messages
  set(rc ${result} PARENT_SCOPE)
  set(out "${output}" PARENT_SCOPE)
  set(header ${dir}/game_code.h PARENT_SCOPE)
endfunction()

set(failures "")

generate(good "${good_table}" "${good_source}")
if(NOT rc EQUAL 0)
  string(APPEND failures "good input refused:\n${out}\n")
else()
  file(READ ${header} text)
  foreach(expected
      [[{"siteAddr_10", "siteAddr", false, 0x401000},]]
      [[{"siteAddr_101", "siteAddr", true, 0x402000},]]
      [[{"caveAddr_10", "caveAddr", false, 0x500000},]]
      [[{"listAddr2_10", "listAddr[2]", false, 0x600000},]]
      [[{"listAddr2_101", "listAddr[2]", true, 0x600010},]]
      [[inline constexpr std::uint32_t jumpInAt = 0x401000;]]
      "std::array<std::uint8_t, 6> jumpIn{\n    0xE9, 0xFB, 0xEF, 0x0F, 0x00, 0x90};"
      [[inline constexpr std::uint32_t codeAt = 0x500000;]]
      "std::array<std::uint8_t, 6> code{\n    0xA1, 0x10, 0x00, 0x60, 0x00, 0xC3};"
      [[{"jumpIn", "siteAddr", false, jumpInAt, jumpIn},]]
      [[{"code", "caveAddr", false, codeAt, code},]]
      [[{"ped_health", 0x540},]]
      [[{"ped_posX", 0x30},]]
      [[{"ped_posY", 0x34},]]
      "std::array<std::uint8_t, 9> fieldCode{\n    0x89, 0x88, 0x40, 0x05, 0x00, 0x00, \
0xD9, 0x46, 0x34};")
    string(FIND "${text}" "${expected}" found)
    if(found EQUAL -1)
      string(APPEND failures "the header lacks: ${expected}\n")
    endif()
  endforeach()
  # No definition for a version whose address is 0, for a row beside the set, nor for what is
  # no field of the layout.
  foreach(unexpected caveAddr_101 dataAddr dataList pairAddr clipAmmo seats)
    string(FIND "${text}" "${unexpected}" found)
    if(NOT found EQUAL -1)
      string(APPEND failures "the header names ${unexpected}\n")
    endif()
  endforeach()
endif()

# A bad input NAME (table and source) that the generator must refuse with MESSAGE.
function(refused name table source message)
  string(REPLACE " " "_" dir "${name}")
  generate(${dir} "${table}" "${source}")
  if(rc EQUAL 0)
    string(APPEND failures "${name}: accepted\n")
  else()
    string(FIND "${out}" "${message}" found)
    if(found EQUAL -1)
      string(APPEND failures "${name}: refused without '${message}':\n${out}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(site "GAME_ADDR(siteAddr, 0x401000, 0x402000)\n")
set(empty ".include \"blocks.inc\"\n")
refused("short row" "GAME_ADDR(siteAddr, 0x401000)\n" "${empty}" "not a row of the table")
refused("decimal address" "GAME_ADDR(siteAddr, 4198400, 0x402000)\n" "${empty}"
        "not a row of the table")
refused("code line" "#define X 1\n${site}" "${empty}" "not a row of the table")
refused("comment behind a row" "GAME_ADDR(siteAddr, 0x401000, 0x402000)  // the site\n"
        "${empty}" "not a row of the table")
refused("row twice" "${site}${site}" "${empty}" "siteAddr has two rows")
refused("block at a number" "${good_table}" "${empty}block code, 0x401000\n  ret\n"
        "bad block line 'code 0x401000'")
refused("block at no row" "${good_table}" "${empty}block code, otherAddr_10\n  ret\n"
        "placed at 'otherAddr_10', which is no address")
refused("block at a missing version" "${good_table}" "${empty}block code, caveAddr_101\n  ret\n"
        "placed at 'caveAddr_101', which is no address")
refused("symbol not in the table" "${good_table}"
        "${empty}block code, siteAddr_10\n  jmp otherAddr_10\n"
        "undefined reference to `otherAddr_10'")
refused("moved row with a 1.01 address" "GAME_MOVED(dataAddr, 0x700000, 0x702000)\n" "${empty}"
        "not a row of the table")
refused("row beside the set named as a member" "${site}GAME_PAIR(siteAddr, 0x700020, 0)\n"
        "${empty}" "siteAddr has two rows")
refused("field the layout lacks" "${good_table}"
        "${empty}block code, siteAddr_10\n  mov eax, dword ptr [eax+ped_armour]\n"
        "undefined reference to `ped_armour'")
set(layout "namespace ped {\ninline constexpr Field<float> health{1344};\n}  // namespace ped\n")
refused("field at a decimal offset" "${site}" "${empty}" "not a field of the layout")
set(layout "namespace ped {\ninline constexpr Field<float> health{0x540};
inline constexpr Field<float> health{0x544};\n}  // namespace ped\n")
refused("field twice" "${site}" "${empty}" "ped_health defined twice")
set(layout "${good_layout}")

if(failures)
  message(FATAL_ERROR "x86 code generator:\n${failures}")
endif()
message(STATUS "x86 code generator: good input and every bad input as expected")
