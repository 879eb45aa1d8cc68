# Native (Linux) build: the simulated platform, the headless runner, the unit and scenario
# tests and the benchmarks.

# libjpeg from Debian's libjpeg-turbo development package (with its SIMD code), for the
# screenshots' JPEG files.
find_package(JPEG REQUIRED)
target_link_libraries(quarnel_dispatcher PRIVATE JPEG::JPEG)

# The simulated platform: a desktop, input devices and a game process in memory.
quarnel_layer(quarnel_sim HEADERS platform/sim/*.h SOURCES platform/sim/*.cpp
              EXCLUDE "^platform/sim/(gameimage|codepages)\\.")
target_link_libraries(quarnel_sim PUBLIC quarnel_platform quarnel_gameimage quarnel_codepages)

# The runner: the whole program over the simulated platform, driven by a scenario file. A
# library, so that the unit tests drive it with hostile lines too.
quarnel_layer(quarnel_runner HEADERS runner/*.h SOURCES runner/*.cpp EXCLUDE "^runner/main\\.cpp$")
target_link_libraries(quarnel_runner PUBLIC quarnel_sim quarnel_windows)
add_executable(quarnel-sim src/runner/main.cpp)
target_link_libraries(quarnel-sim PRIVATE quarnel_runner)

enable_testing()
find_package(GTest REQUIRED)
file(GLOB_RECURSE QUARNEL_UNIT_TESTS CONFIGURE_DEPENDS tests/unit/*.cpp)
add_executable(unit_tests ${QUARNEL_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE quarnel_runner GTest::gtest GTest::gtest_main
                                         JPEG::JPEG)
target_include_directories(unit_tests PRIVATE tests)
target_compile_definitions(unit_tests PRIVATE QUARNEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The test files build unoptimised (the program's libraries keep the build's optimisation):
# they compile in two thirds of the time.
target_compile_options(unit_tests PRIVATE -O0)
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)

# Scenario tests: every scenario under scenarios/ runs through the headless runner.
file(GLOB QUARNEL_SCENARIOS CONFIGURE_DEPENDS scenarios/*.scn)
foreach(scn ${QUARNEL_SCENARIOS})
  get_filename_component(name ${scn} NAME_WE)
  add_test(NAME scenario.${name}
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quarnel-sim> -DSCENARIO=${scn}
                   -DOUTPUT_COPY=${CMAKE_BINARY_DIR}/scenario-${name}.out
                   -P ${CMAKE_SOURCE_DIR}/cmake/run_scenario.cmake)
endforeach()

if(QUARNEL_BENCHMARKS)
  find_package(benchmark QUIET)
  file(GLOB QUARNEL_BENCHMARK_SOURCES CONFIGURE_DEPENDS tests/bench/*.cpp)
  if(benchmark_FOUND AND QUARNEL_BENCHMARK_SOURCES)
    add_executable(benchmarks ${QUARNEL_BENCHMARK_SOURCES})
    target_link_libraries(benchmarks PRIVATE quarnel_sim quarnel_windows benchmark::benchmark
                                             benchmark::benchmark_main)
  endif()
endif()

# libFuzzer targets: one executable per tests/fuzz/<name>_fuzz.cpp, over the program's
# libraries and the simulated platform (scripts/fuzz builds and runs them).
if(QUARNEL_FUZZ)
  file(GLOB QUARNEL_FUZZ_SOURCES CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
  foreach(source ${QUARNEL_FUZZ_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE tests)
    target_link_libraries(${name} PRIVATE quarnel_runner)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

# Compile-failure checks: each snippet of tests/nocompile compiles as it stands and fails with
# its sneak (cmake/nocompile.cmake), with the warnings of the build, over the headers of the
# layers it names.
file(GLOB QUARNEL_NOCOMPILE_SNIPPETS CONFIGURE_DEPENDS tests/nocompile/*.cpp)
set(QUARNEL_NOCOMPILE_INCLUDES)
foreach(library quarnel_platform quarnel_ui quarnel_game quarnel_resources)
  list(APPEND QUARNEL_NOCOMPILE_INCLUDES ${CMAKE_BINARY_DIR}/include/${library})
endforeach()
string(REPLACE ";" "|" QUARNEL_NOCOMPILE_INCLUDES "${QUARNEL_NOCOMPILE_INCLUDES}")
foreach(snippet ${QUARNEL_NOCOMPILE_SNIPPETS})
  get_filename_component(name ${snippet} NAME_WE)
  add_test(NAME nocompile.${name}
           COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
                   "-DFLAGS=-Wall -Wextra -Wpedantic -Werror"
                   "-DINCLUDES=${QUARNEL_NOCOMPILE_INCLUDES}" -DSNIPPET=${snippet}
                   -P ${CMAKE_SOURCE_DIR}/cmake/nocompile.cmake)
endforeach()
