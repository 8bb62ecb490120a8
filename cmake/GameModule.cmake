# Helpers shared by every module folder.

# Adds every sub-folder of ROOT (recursively) that holds a CMakeLists.txt, in sorted order.
function(game_add_folders root)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(dir ${l} DIRECTORY)
    get_filename_component(base ${l} NAME)
    if(base STREQUAL "CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# game_module(NAME <target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# One shared library from every .cpp in the current folder; headers are included as "folder/File.h"
# from the repository root.
function(game_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${M_NAME} SHARED ${srcs})
  target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# game_test(NAME <target> DEPS <targets...>)
# One test executable from every .cpp in the current folder, registered with ctest case by case.
function(game_test)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${T_NAME} ${srcs})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock game_test_main)
  gtest_discover_tests(${T_NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# game_bench(NAME <bench_name> DEPS <targets...>): one Google Benchmark executable from the folder's .cpp files,
# written to build/<kind>/bench/ so that `make bench` finds it.
function(game_bench)
  cmake_parse_arguments(B "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${B_NAME} ${srcs})
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
