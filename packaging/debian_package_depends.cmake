# Read by cpack before it makes the package: the QML modules' packages join the Depends.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CPACK_ZK_SOURCE_DIR} -DOWN_QML_DIR=${CPACK_ZK_OWN_QML_DIR}
    -DQML_DIR=${CPACK_ZK_QML_DIR} -DSYSROOT=${CPACK_ZK_SYSROOT}
    -DOUTPUT=${CPACK_ZK_BINARY_DIR}/qml_depends.txt -P ${CMAKE_CURRENT_LIST_DIR}/qml_depends.cmake
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "The QML modules' packages could not be found")
endif()
file(STRINGS ${CPACK_ZK_BINARY_DIR}/qml_depends.txt _qml_packages)
list(JOIN _qml_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

if(CPACK_ZK_OBJDUMP)
  execute_process(COMMAND ${CPACK_ZK_OBJDUMP} -p ${CPACK_ZK_GAME} OUTPUT_VARIABLE _headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "NEEDED +[^\n]+" _needed "${_headers}")
  foreach(_entry IN LISTS _needed)
    string(REGEX REPLACE "NEEDED +" "" _library "${_entry}")
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" _library "${_library}")
    file(STRINGS ${CPACK_ZK_SYSROOT}/var/lib/dpkg/zk-files _owner REGEX "^[^:]+: /(usr/)?lib/[^/]+/${_library}$")
    if(NOT _owner)
      message(FATAL_ERROR "No package of the sysroot holds ${_library}")
    endif()
    list(GET _owner 0 _owner)
    string(REGEX REPLACE ":.*" "" _owner "${_owner}")
    list(APPEND _qml_packages ${_owner})
  endforeach()
  list(REMOVE_DUPLICATES _qml_packages)
  list(JOIN _qml_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
