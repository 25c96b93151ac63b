include(GoogleTest)

# Moc must run again when the headers of a folder change: the generated build only re-runs
# it for headers it already knew, so a new Q_OBJECT header in an existing build would leave
# the link without its vtable. Forgetting the moc timestamp when the list changes forces it.
function(tovala_moc_follows_headers target sources)
  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  string(SHA1 digest "${headers}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.sha1)
  set(previous "")
  if(EXISTS ${stamp})
    file(READ ${stamp} previous)
  endif()
  if(NOT previous STREQUAL digest)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${stamp} "${digest}")
  endif()
endfunction()

# One static library per folder: every .cpp and .h directly in the folder belongs to it, so
# adding a module needs no edit here.
function(tovala_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tovala_moc_follows_headers(${name} "${sources}")
endfunction()

# A shared library of the programs' own that a program loads when it first needs it, through a
# loader (tovala_loader), so that no program loads at start what the library links. It is built
# beside the programs, where they look for it; a test or a benchmark that links it has the
# loader take the copy already loaded.
function(tovala_loaded_library name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} SHARED ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  tovala_moc_follows_headers(${name} "${sources}")
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME}
                        LIBRARY_OUTPUT_DIRECTORY ${TOVALA_PROGRAM_DIR})
endfunction()

# The folder's library that finds the entry of a loaded library (tovala_loaded_library) through
# platform/libload: it knows the library's file name as the definition named, and building it
# builds the library. A program of the build tree that is not in the programs' folder (a test,
# a benchmark) finds the library where the build puts it.
function(tovala_loader name)
  cmake_parse_arguments(ARG "" "LIBRARY;DEFINE" "" ${ARGN})
  tovala_library(${name} DEPS platform_libload)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINE}="$<TARGET_FILE_NAME:${ARG_LIBRARY}>")
  add_dependencies(${name} ${ARG_LIBRARY})
  target_link_options(${name} INTERFACE "LINKER:-rpath,${TOVALA_PROGRAM_DIR}")
endfunction()

# The shared test data beside the checkout; a checkout kept elsewhere names it.
set(TOVALA_FIXTURES_DIR ${CMAKE_SOURCE_DIR}/../shared/fixtures CACHE PATH "Shared test fixtures")

# One test program per test folder; its cases are registered with ctest one by one.
function(tovala_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  tovala_moc_follows_headers(${name} "${sources}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE testsupport ${ARG_DEPS})
  # The tests read Jet files through the reader program, as the programs do.
  add_dependencies(${name} TovalaJetReader)
  target_compile_definitions(${name} PRIVATE
    TOVALA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TOVALA_PROGRAM_DIR="${TOVALA_PROGRAM_DIR}"
    TOVALA_FIXTURES_DIR="${TOVALA_FIXTURES_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# Adds every immediate subfolder that has its own CMakeLists.txt, so a new folder joins the
# build without touching its parent.
macro(tovala_add_subdirs)
  file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
