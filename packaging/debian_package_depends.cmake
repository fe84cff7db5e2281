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
