# Runs one scenario through quarnel-sim and, when NAME.out stands beside it, compares the
# printed events with it line for line.
execute_process(COMMAND ${RUNNER} ${SCENARIO}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quarnel-sim failed (${status}):\n${errors}\n${output}")
endif()
string(REGEX REPLACE "\\.scn$" ".out" golden ${SCENARIO})
if(EXISTS ${golden})
  file(READ ${golden} expected)
  if(NOT output STREQUAL expected)
    file(WRITE ${OUTPUT_COPY} "${output}")
    execute_process(COMMAND diff -u ${golden} ${OUTPUT_COPY})
    message(FATAL_ERROR "the events differ from ${golden}")
  endif()
endif()
