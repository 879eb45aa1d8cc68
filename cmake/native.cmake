# Native (Linux) build: the simulated platform, the unit tests and the headless runner.
find_package(JPEG REQUIRED)
target_link_libraries(quarnel_core PUBLIC JPEG::JPEG)

file(GLOB_RECURSE QUARNEL_SIM_SOURCES CONFIGURE_DEPENDS src/platform/sim/*.cpp)
add_library(quarnel_sim STATIC ${QUARNEL_SIM_SOURCES})
target_link_libraries(quarnel_sim PUBLIC quarnel_core)

# The runner as a library, so that the unit tests drive it with hostile lines too.
file(GLOB QUARNEL_RUNNER_SOURCES CONFIGURE_DEPENDS src/runner/*.cpp)
list(FILTER QUARNEL_RUNNER_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(quarnel_runner STATIC ${QUARNEL_RUNNER_SOURCES})
target_link_libraries(quarnel_runner PUBLIC quarnel_sim)
add_executable(quarnel-sim src/runner/main.cpp)
target_link_libraries(quarnel-sim PRIVATE quarnel_runner)

enable_testing()
find_package(GTest REQUIRED)
file(GLOB_RECURSE QUARNEL_UNIT_TESTS CONFIGURE_DEPENDS tests/unit/*.cpp)
add_executable(unit_tests ${QUARNEL_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE quarnel_runner GTest::gtest GTest::gtest_main)
target_include_directories(unit_tests PRIVATE tests)
target_compile_definitions(unit_tests PRIVATE QUARNEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)

# Scenario tests: every scenario under scenarios/ runs through the headless runner.
if(TARGET quarnel-sim)
  file(GLOB QUARNEL_SCENARIOS CONFIGURE_DEPENDS scenarios/*.scn)
  foreach(scn ${QUARNEL_SCENARIOS})
    get_filename_component(name ${scn} NAME_WE)
    add_test(NAME scenario.${name}
             COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quarnel-sim> -DSCENARIO=${scn}
                     -DOUTPUT_COPY=${CMAKE_BINARY_DIR}/scenario-${name}.out
                     -P ${CMAKE_SOURCE_DIR}/cmake/run_scenario.cmake)
  endforeach()
endif()

find_package(benchmark QUIET)
file(GLOB QUARNEL_BENCHMARKS CONFIGURE_DEPENDS tests/bench/*.cpp)
if(benchmark_FOUND AND QUARNEL_BENCHMARKS)
  add_executable(benchmarks ${QUARNEL_BENCHMARKS})
  target_link_libraries(benchmarks PRIVATE quarnel_sim benchmark::benchmark benchmark::benchmark_main)
endif()
