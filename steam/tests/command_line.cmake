# Runs the steam command line: the report of the worked point against its
# reference file, the saturation searches, and exit status 2 with one line on
# stderr for bad entries. Called with -DSTEAM=<executable> -DTESTS_DIR=<dir>
# -DWORK_DIR=<scratch dir>.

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

# IAPWS-IF97: the release's region-1 verification state, a saturated vapour,
# the comparison added to calc, and states outside the standard's range.
run_steam(0 "\"region\": 1,\n  \"p_MPa\": 3,\n  \"T_K\": 300,\n  \"v\": 0.00100215167[0-9]*,\n  \"h\": 115.331273[0-9]*,"
          if97 --pressure 3 --temperature 300 --pressure-unit MPa --temp-unit K --json)
run_steam(0 "IAPWS-IF97 region +2\n.*Specific enthalpy +3335.68375 kJ/kg" if97 --pressure 0.0035 --temperature 700)
run_steam(0 "\"region\": 4,.*\"T_K\": 453.03563[0-9]*," if97 --pressure 10 --pressure-unit bar --quality 1 --json)
run_steam(0 "\"T_K\": 373.12420" if97 --pressure 14.6959 --pressure-unit psia --quality 0 --json)
run_steam(0 "\"IF97\": \\[\n    600,\n    10,\n    200,\n    168.40[0-9]*,.*\"DeviationPercent\": \\[\n    null,\n    null,\n    null,\n    -0.247"
          calc --pressure 10 --steam-temp 600 --feed-temp 200 --units btu --json --if97)
run_steam(0 "Varkel Consultants\n.\n   COMPARISON WITH IAPWS-IF97\n.*THE STEAM ENTHALPY IS: +1,326.9 +1,326.1 +0.06 +\\(Btu/lb\\)"
          calc --pressure 10 --steam-temp 600 --feed-temp 200 --units btu --if97)
# Above the critical pressure there is no saturation: those positions are null.
run_steam(0 "\"IF97\": \\[\n    1000,\n    250,\n    400,\n    [0-9.]+,\n    [0-9.]+,\n    null,"
          calc --pressure 250 --steam-temp 1000 --feed-temp 400 --units btu --json --if97)
run_steam(2 "^$" if97 --pressure 200 --temperature 300)
run_steam(2 "^$" if97 --pressure 60 --temperature 1500)
run_steam(2 "^$" if97 --pressure 3 --temperature 200 --temp-unit K)
run_steam(2 "^$" if97 --pressure 30 --quality 0)
run_steam(2 "^$" if97 --pressure 3 --quality 2)
run_steam(2 "^$" if97 --pressure 3 --temperature 300 --quality 1)
run_steam(2 "^$" if97 --pressure 3 --temperature 300 --temp-unit R)

# The compare chart as a picture.
file(REMOVE ${WORK_DIR}/compare.svg)
run_steam(0 "^$" plot --pressure 180 --units btu --out ${WORK_DIR}/compare.svg)
if(NOT EXISTS ${WORK_DIR}/compare.svg)
  message(SEND_ERROR "steam plot wrote no picture")
endif()
run_steam(2 "^$" plot --pressure 180 --out ${WORK_DIR}/compare.bmp)
run_steam(2 "^$" plot --pressure -1 --out ${WORK_DIR}/compare.png)
run_steam(2 "^$" plot --pressure 10)
run_steam(2 "^$" plot --pressure 10 --units si --out ${WORK_DIR}/compare.png)
