# Runs one check of tests/nocompile: the snippet compiles as it stands (so that its includes
# and its sound part are right), and fails to compile with QUARNEL_SNEAK defined, the way around
# a rule of the program's types that it tries.
#   cmake -DCOMPILER=... -DFLAGS=... -DINCLUDES=DIR|DIR... -DSNIPPET=... -P nocompile.cmake
set(includes)
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
foreach(dir IN LISTS INCLUDES)
  list(APPEND includes -I${dir})
endforeach()
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(command ${COMPILER} ${flags} -std=c++20 -fsyntax-only ${includes} ${SNIPPET})
execute_process(COMMAND ${command} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SNIPPET} does not compile without its sneak:\n${errors}")
endif()
execute_process(COMMAND ${command} -DQUARNEL_SNEAK RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
  message(FATAL_ERROR "${SNIPPET} compiles with its sneak: the way around is open")
endif()
