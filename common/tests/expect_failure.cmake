# cmake -DRUNNER=scenario -DSCENARIO=FILE -DEXPECTED=TEXT -P expect_failure.cmake
# Passes when the runner exits non-zero, prints TEXT, and ends with "0 passed, 1 failed".
execute_process(COMMAND ${RUNNER} ${SCENARIO} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${output}${errors}")
if(status EQUAL 0)
  message(FATAL_ERROR "the scenario passed, but it must fail")
endif()
string(FIND "${output}" "${EXPECTED}" position)
if(position EQUAL -1)
  message(FATAL_ERROR "the output does not hold: ${EXPECTED}")
endif()
if(NOT output MATCHES "\n0 passed, 1 failed\n$")
  message(FATAL_ERROR "the output does not end with the summary '0 passed, 1 failed'")
endif()
