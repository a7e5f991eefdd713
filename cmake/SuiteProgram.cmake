# The layers every program builds the same way. Sources are gathered by
# folder, so that a layer can grow without editing the program's CMakeLists.

# <name>_model: the calculations in model/, plain C++ over the common runtime.
function(suite_model name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/model/*.cpp)
  add_library(${name}_model STATIC ${sources})
  target_include_directories(${name}_model PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_model PUBLIC common_runtime)
endfunction()

# <name>_ui: the windows in ui/, over the model and the shared window code.
# LINK names further libraries the windows use. OUTPUT names the files of ui/
# that need Qt Charts (the chart windows): they make <name>_ui_output, with
# the shared printing and chart code, which the output library and the
# programs that show charts (the scenario harness) link besides <name>_ui.
function(suite_ui name)
  cmake_parse_arguments(arg "" "" "LINK;OUTPUT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  list(TRANSFORM arg_OUTPUT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ui/)
  if(arg_OUTPUT)
    list(REMOVE_ITEM sources ${arg_OUTPUT})
  endif()
  add_library(${name}_ui STATIC ${sources})
  target_link_libraries(${name}_ui PUBLIC ${name}_model common_ui ${arg_LINK})
  if(arg_OUTPUT)
    add_library(${name}_ui_output STATIC ${arg_OUTPUT})
    target_link_libraries(${name}_ui_output PUBLIC ${name}_ui common_output)
  else()
    add_library(${name}_ui_output INTERFACE)
    target_link_libraries(${name}_ui_output INTERFACE ${name}_ui common_output)
  endif()
endfunction()

# <name>_tests from tests/*_test.cpp, registered with ctest, and <name>_bench
# from tests/*_bench.cpp when Google Benchmark is there.
#   LINK        what the tests link besides GoogleTest
#   BENCH_LINK  what the benchmarks link (default: LINK)
#   DEFINES     compile definitions of the tests (paths of data and programs)
#   DEPENDS     targets the tests run, built before them
function(suite_tests name)
  cmake_parse_arguments(arg "" "" "LINK;BENCH_LINK;DEFINES;DEPENDS" ${ARGN})
  if(NOT arg_BENCH_LINK)
    set(arg_BENCH_LINK ${arg_LINK})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE ${arg_DEFINES})
    if(arg_DEPENDS)
      add_dependencies(${name}_tests ${arg_DEPENDS})
    endif()
    add_test(NAME ${name}_tests COMMAND ${name}_tests)
  endif()

  file(GLOB benchmarks CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_bench.cpp)
  if(benchmark_FOUND AND benchmarks)
    add_executable(${name}_bench ${benchmarks})
    target_link_libraries(${name}_bench PRIVATE ${arg_BENCH_LINK} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()

# The program itself, in three parts:
#   <name>         the executable: app/main.cpp over <name>_cli, the text
#                  commands in app/*.cpp. It links Qt Core only, so a text
#                  command starts as fast as a bare core application.
#   <name>_gui     its window library (lib<name>_gui.so): app/gui/*.cpp over the
#                  windows, exporting SuiteWindowLibraryMain (common/ui/app_main.h).
#                  The executable loads it only to open its windows or to run a
#                  command that draws.
#   <name>_output  its output library (lib<name>_output.so): app/output/*.cpp
#                  over <name>_ui_output, with Qt Charts, Print Support and Svg,
#                  exporting SuiteOutputLibraryInstall
#                  (common/ui/output_library.h). The window library loads it
#                  for the first chart, print or drawing command, so that a
#                  window starts without those libraries. It uses the window
#                  library's code (which exports it) and holds none of it: one
#                  copy of the shared state.
# Building the executable builds both libraries.
# CLI_LINK names what the text commands need besides the model.
function(suite_program name)
  cmake_parse_arguments(arg "" "" "CLI_LINK" ${ARGN})
  file(GLOB cli_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp)
  list(REMOVE_ITEM cli_sources ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
  add_library(${name}_cli STATIC ${cli_sources})
  target_link_libraries(${name}_cli PUBLIC ${name}_model common_app ${arg_CLI_LINK})

  add_executable(${name} app/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_cli)

  file(GLOB gui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/gui/*.cpp)
  add_library(${name}_gui SHARED ${gui_sources})
  target_link_libraries(${name}_gui PRIVATE ${name}_cli ${name}_ui)
  # References inside the library bind to it when it is linked, as the static
  # libraries' symbols were local to it, yet stay exported for the output library.
  target_link_options(${name}_gui PRIVATE LINKER:-Bsymbolic LINKER:--no-undefined)
  set_target_properties(${name}_gui PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SUITE_WINDOW_LIBRARY_OUTPUT_DIRECTORY})

  file(GLOB output_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/output/*.cpp)
  add_library(${name}_output MODULE ${output_sources})
  # The window library comes first and is kept even where the library's own
  # sources do not call it (--no-as-needed): what it defines is taken from it,
  # so no object of the static libraries behind <name>_ui_output that it holds
  # is linked in a second time, with a second copy of its state.
  target_link_libraries(${name}_output PRIVATE ${name}_gui ${name}_ui_output ${name}_cli)
  target_link_options(${name}_output PRIVATE LINKER:--no-as-needed LINKER:--no-undefined)
  set_target_properties(${name}_output PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SUITE_WINDOW_LIBRARY_OUTPUT_DIRECTORY}
                                                  BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  add_dependencies(${name} ${name}_gui ${name}_output)
  add_test(NAME ${name}_output_library_holds_no_window_code
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_output_library.py
                   $<TARGET_FILE:${name}_gui> $<TARGET_FILE:${name}_output>)
endfunction()
