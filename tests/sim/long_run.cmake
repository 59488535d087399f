# rollwell-sim edges --check over a long run with the computer players betting: every
# roll passes the checks, and the table it prints is the one a run without
# --check prints (the check only watches).
execute_process(COMMAND ${SIM} edges --check --rolls ${ROLLS}
                OUTPUT_VARIABLE checked ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rollwell-sim --check exited with ${status}\n${errors}")
endif()
if(NOT checked MATCHES "\ncheck passed\n$")
  message(FATAL_ERROR "no verdict from the check:\n${checked}")
endif()
message(STATUS "${checked}")

execute_process(COMMAND ${SIM} edges --rolls ${ROLLS} OUTPUT_VARIABLE plain RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rollwell-sim exited with ${status}")
endif()
# The tables end where the timing begins.
string(REGEX REPLACE "rolls_per_second.*" "" checked_table "${checked}")
string(REGEX REPLACE "rolls_per_second.*" "" plain_table "${plain}")
if(NOT checked_table STREQUAL plain_table)
  message(FATAL_ERROR "--check changed the table:\n${checked_table}\nwithout it:\n${plain_table}")
endif()
