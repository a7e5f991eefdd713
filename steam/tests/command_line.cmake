# Runs the steam command line: the report of the worked point against its
# reference file, the saturation searches, and exit status 2 with one line on
# stderr for bad entries. Called with -DSTEAM=<executable> -DTESTS_DIR=<dir>.

function(run_steam expected_status expected_out)
  execute_process(COMMAND ${STEAM} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(SEND_ERROR "steam ${ARGN}: exit ${status}, expected ${expected_status} (${err})")
  endif()
  if(NOT out MATCHES "${expected_out}")
    message(SEND_ERROR "steam ${ARGN}: output\n${out}\ndoes not match '${expected_out}'")
  endif()
  if(expected_status EQUAL 2)
    string(REGEX MATCHALL "\n" newlines "${err}")
    list(LENGTH newlines count)
    if(NOT count EQUAL 1 OR NOT err MATCHES "^steam: ")
      message(SEND_ERROR "steam ${ARGN}: expected one line on stderr, got '${err}'")
    endif()
  endif()
endfunction()

execute_process(COMMAND ${STEAM} calc --pressure 10 --steam-temp 600 --feed-temp 200 --units btu
                OUTPUT_VARIABLE report RESULT_VARIABLE status)
file(READ ${TESTS_DIR}/report_10atm_btu.txt reference)
if(NOT status EQUAL 0 OR NOT report STREQUAL reference)
  message(SEND_ERROR "steam calc: the report differs from report_10atm_btu.txt:\n${report}")
endif()

run_steam(0 "\"SteamResults\": \\[\n    600,\n    10,\n    200,"
          calc --pressure 10 --steam-temp 600 --feed-temp 200 --units btu --json)
run_steam(0 "\"PressurePsia\": 146.959" calc --pressure 10 --steam-temp 315.5556 --feed-temp 93.3333 --json)
run_steam(0 "Saturation Temperature  212.00 Degrees Fahrenheit" saturation --pressure 14.6959 --pressure-unit psia)
run_steam(0 "Saturation Temperature  100.00 Degrees Centigrade" saturation --pressure 1 --pressure-unit atm --temp-unit C)
run_steam(0 "Saturation Pressure     2,983.2742 centimeters Hg \\(abs.\\)\nAtmospheres \\(absolute\\)  39.25"
          saturation --temperature 250 --temp-unit C --pressure-unit cmHg)
run_steam(0 "\"SatTempK\": 373.16" saturation --temperature 212 --json)

run_steam(2 "^$" calc --pressure 10 --steam-temp 600)
run_steam(2 "^$" calc --pressure ten --steam-temp 600 --feed-temp 200)
run_steam(2 "^$" calc --pressure 10 --steam-temp 600 --feed-temp 200 --units si)
run_steam(2 "^$" calc --pressure 0 --steam-temp 600 --feed-temp 200)
run_steam(2 "^$" calc --pressure -1 --steam-temp 600 --feed-temp 200)
run_steam(2 "^$" calc --pressure 10 --steam-temp -500 --feed-temp 200 --units btu)
run_steam(2 "^$" calc --pressure 10 --steam-temp 600 --feed-temp 200 extra)
run_steam(2 "^$" saturation --pressure 300 --pressure-unit atm)
run_steam(2 "^$" saturation --pressure 0 --pressure-unit psia)
run_steam(2 "^$" saturation --temperature -300 --temp-unit C)
run_steam(2 "^$" saturation --temperature 100 --pressure 1)
run_steam(2 "^$" saturation --pressure 1 --pressure-unit inHg)
