# Adds every immediate subfolder of the current source folder that has a CMakeLists.txt,
# so a new module needs no edit of its parent's build file.
function(bs_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# bs_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [WIDGETS])
# A GoogleTest executable registered with CTest. WIDGETS marks tests that need QtWidgets:
# they are skipped in the libraries-only build and run on the offscreen platform.
function(bs_add_test name)
  cmake_parse_arguments(T "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  if(T_WIDGETS AND BS_LIBS_ONLY)
    return()
  endif()
  # A test of a library this build does not have (the windows in the libraries-only build) is left out.
  foreach(lib ${T_LIBS})
    if(lib MATCHES "^bs_" AND NOT TARGET ${lib})
      return()
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BS_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    BS_TOOLS_DIR="${PROJECT_BINARY_DIR}/bin")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
