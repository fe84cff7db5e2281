# Each area of a layer lists its own files in <area>.cmake beside the layer's CMakeLists.txt,
# so parts of a layer can grow without touching one shared list.
# A listed area without its file is a configure error, so a misnamed area is never silently left out.
macro(zk_include_areas)
  foreach(_area ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_area}.cmake)
      message(FATAL_ERROR "Area '${_area}' is listed in ${CMAKE_CURRENT_LIST_DIR} but ${_area}.cmake does not exist")
    endif()
    include(${CMAKE_CURRENT_LIST_DIR}/${_area}.cmake)
    # Kept per folder, so a layer's tests can follow its areas instead of keeping their own list.
    set_property(GLOBAL APPEND PROPERTY ZK_AREAS_${CMAKE_CURRENT_LIST_DIR} ${_area})
  endforeach()
endmacro()

# A test folder that follows the areas of the layer in `layer_dir`: it includes the file of each
# area that has one here, in the layer's order, so an area added there needs no line here; a file
# here that names no area of the layer is an error rather than a test silently left out.
macro(zk_include_tests_of_areas layer_dir)
  get_property(_layer_areas GLOBAL PROPERTY ZK_AREAS_${layer_dir})
  file(GLOB _test_areas RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
  foreach(_file IN LISTS _test_areas)
    string(REGEX REPLACE "\\.cmake$" "" _area ${_file})
    if(NOT _area IN_LIST _layer_areas)
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_DIR}/${_file} is the tests of no area listed in ${layer_dir}")
    endif()
  endforeach()
  foreach(_area IN LISTS _layer_areas)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_area}.cmake)
      include(${CMAKE_CURRENT_LIST_DIR}/${_area}.cmake)
    endif()
  endforeach()
endmacro()

# The QML type registration that qt_add_qml_module writes includes each header by its bare name,
# so every folder that holds one of the target's headers goes on the target's include path.
function(zk_include_header_folders target)
  get_target_property(_sources ${target} SOURCES)
  set(_folders "")
  foreach(_source IN LISTS _sources)
    if(NOT _source MATCHES "\\.h$" OR _source MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${_source})
      set(_source ${CMAKE_CURRENT_SOURCE_DIR}/${_source})
    endif()
    get_filename_component(_folder ${_source} DIRECTORY)
    # The layer's sub-folders only: generated headers live in the build tree.
    if(_folder MATCHES "^${CMAKE_CURRENT_SOURCE_DIR}/")
      list(APPEND _folders ${_folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _folders)
  target_include_directories(${target} PRIVATE ${_folders})
endfunction()

# What every test runs under, so a plain `ctest` runs them as ./test.sh does: headless, on the
# silent sound device (a test machine may have no sound card, or one a test must not wake), and
# with the sanitizers stopping at the first fault.
set(ZK_TEST_ENVIRONMENT
  QT_QPA_PLATFORM=offscreen
  QT_QUICK_BACKEND=software
  QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml
  ALSOFT_DRIVERS=null
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
)

# zk_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>])
# One QtTest executable, run by CTest as "<layer>.<name>" under ZK_TEST_ENVIRONMENT; ENV adds to
# it or overrides it.
function(zk_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  get_filename_component(_layer ${CMAKE_CURRENT_LIST_DIR} NAME)
  set(_target test_${_layer}_${T_NAME})
  qt_add_executable(${_target} ${T_SOURCES})
  target_link_libraries(${_target} PRIVATE Qt6::Test Qt6::QuickTest ${T_LIBS})
  target_compile_definitions(${_target} PRIVATE SOURCE_DIR="${CMAKE_SOURCE_DIR}" BINARY_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${_layer}.${T_NAME} COMMAND ${_target})
  set_tests_properties(${_layer}.${T_NAME} PROPERTIES
    ENVIRONMENT "${ZK_TEST_ENVIRONMENT};${T_ENV}"
    TIMEOUT 300)
endfunction()
