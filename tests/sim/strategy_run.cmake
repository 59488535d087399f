# rollwell-sim run: the same seed gives the same report on one thread and on
# two; a strategy file with a mistake stops the run before anything is
# played, naming the line; recorded dice are played as they were saved.
function(run_sim out status)
  execute_process(COMMAND ${SIM} run ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
  set(${out} "${output}" PARENT_SCOPE)
  set(${status} "${code}" PARENT_SCOPE)
  set(run_errors "${errors}" PARENT_SCOPE)
endfunction()

run_sim(one status pass_line_345x iron_cross --sessions 3000 --bankroll 300 --seed 11 --jobs 1 --json)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "run on one thread exited with ${status}\n${run_errors}")
endif()
run_sim(two status pass_line_345x iron_cross --sessions 3000 --bankroll 300 --seed 11 --jobs 2 --json)
if(NOT one STREQUAL two)
  message(FATAL_ERROR "one thread and two differ:\n${one}\n---\n${two}")
endif()
if(NOT one MATCHES "\"strategy\": \"Iron Cross\"")
  message(FATAL_ERROR "no Iron Cross in the report:\n${one}")
endif()

file(WRITE ${WORK}/misspelt.toml "name = \"Misspelt\"\n\n[[bet]]\nkind = \"plase6\"\n")
run_sim(out status ${WORK}/misspelt.toml --sessions 10 --bankroll 100)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT run_errors MATCHES "misspelt.toml, line 4")
  message(FATAL_ERROR "a misspelt bet: status ${status}, output '${out}', errors '${run_errors}'")
endif()

file(WRITE ${WORK}/rolls.csv "roll,die1,die2\n1,3,4\n2,6,5\n3,2,2\n4,1,3\n")
run_sim(out status pass_line_345x --dice ${WORK}/rolls.csv --bankroll 300 --csv)
# Four rolls: a 7, an 11, the point 4 and it made, in one session cut short by the rolls.
if(NOT status EQUAL 0 OR NOT out MATCHES "\n\"Pass line with 3-4-5x odds\",Casino table,345x,10,300.00,1,")
  message(FATAL_ERROR "recorded dice: status ${status}\n${out}\n${run_errors}")
endif()
