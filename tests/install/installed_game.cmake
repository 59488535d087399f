# The game as a player's desktop gets it: installed into a fresh prefix, the
# files it reads all there, started from its desktop entry (offscreen, with a
# home of its own) until the sign-in shows, then closed. It must write into
# that home only. Then a character file the roster does not name changes
# nothing, and with a character file gone the start-up names it and goes on.
#   cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DAPP_ID=<desktop id> -P installed_game.cmake

function(fail)
  list(JOIN ARGN "" text)
  message(FATAL_ERROR "${text}")
endfunction()

# Every file and folder under `folder`, with time and a file's size, one per entry.
function(listing folder out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  set(lines "")
  foreach(entry ${entries})
    file(TIMESTAMP ${folder}/${entry} time "%s")
    set(size "")
    if(NOT IS_DIRECTORY ${folder}/${entry})
      file(SIZE ${folder}/${entry} size)
    endif()
    list(APPEND lines "${entry} ${size} ${time}")
  endforeach()
  list(SORT lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Only the names at the top of `folder`.
function(names folder out)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK}/prefix)
set(home ${WORK}/home)
set(start ${WORK}/start)  # the folder the game is started in
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home}/runtime ${start})
file(CHMOD ${home}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# The user's data folder exists already, so the sign-in's name list is made in it.
set(data ${home}/data/rollwell/Data)
file(MAKE_DIRECTORY ${data})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT installed EQUAL 0)
  fail("cmake --install failed: ${install_errors}")
endif()

# Every folder the game reads, installed whole as the build laid it.
set(files ${prefix}/share/rollwell)
foreach(folder rooms pictures Wave players thoughts help strategies)
  file(GLOB_RECURSE built RELATIVE ${BUILD}/${folder} ${BUILD}/${folder}/*)
  file(GLOB_RECURSE shipped RELATIVE ${files}/${folder} ${files}/${folder}/*)
  if(NOT built)
    fail("the build laid no files in ${folder}/")
  endif()
  if(NOT built STREQUAL shipped)
    fail("share/rollwell/${folder} differs from the build's ${folder}/:\n  built: ${built}\n  installed: ${shipped}")
  endif()
endforeach()

# The desktop entry, its icon and its AppStream file, as a software centre reads them.
set(entry ${prefix}/share/applications/${APP_ID}.desktop)
file(STRINGS ${entry} exec_lines REGEX "^(Exec|TryExec|Icon)=")
foreach(line ${exec_lines})
  string(REGEX MATCH "^([A-Za-z]+)=(.*)$" _ "${line}")
  set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
if(NOT EXISTS ${prefix}/bin/${TryExec})
  fail("TryExec=${TryExec} is not the installed program in bin/")
endif()
foreach(icon scalable/apps/${Icon}.svg 48x48/apps/${Icon}.png 64x64/apps/${Icon}.png
             128x128/apps/${Icon}.png 256x256/apps/${Icon}.png)
  if(NOT EXISTS ${prefix}/share/icons/hicolor/${icon})
    fail("Icon=${Icon} has no share/icons/hicolor/${icon}")
  endif()
endforeach()
execute_process(COMMAND appstreamcli validate-tree --no-net --strict ${prefix}
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
  fail("appstreamcli validate-tree rejects the installed tree:\n${report}")
endif()

set(game_environment
    HOME=${home} XDG_CONFIG_HOME=${home}/config XDG_DATA_HOME=${home}/data XDG_CACHE_HOME=${home}/cache
    XDG_STATE_HOME=${home}/state XDG_RUNTIME_DIR=${home}/runtime "PATH=${prefix}/bin:$ENV{PATH}"
    QT_QPA_PLATFORM=offscreen)
separate_arguments(exec_command UNIX_COMMAND "${Exec}")

# Started as the desktop starts it, closed once the sign-in shows.
listing(${prefix} prefix_before)
names(${BUILD} build_before)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${game_environment} ${exec_command} --quit-at-sign-in
                WORKING_DIRECTORY ${start} TIMEOUT 120
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  fail("the installed game did not reach the sign-in (status ${status}):\n${output}")
endif()

listing(${prefix} prefix_after)
if(NOT prefix_after STREQUAL prefix_before)
  fail("the game wrote into its install:\n  before: ${prefix_before}\n  after: ${prefix_after}")
endif()
names(${BUILD} build_after)
if(NOT build_after STREQUAL build_before)
  fail("the game wrote into the build tree:\n  before: ${build_before}\n  after: ${build_after}")
endif()
names(${start} left_in_start)
if(left_in_start)
  fail("the game wrote into the folder it was started in: ${left_in_start}")
endif()

set(settings "${home}/config/1 Rollwell Game.ini")
listing(${home} home_files)
if(NOT EXISTS ${settings})
  fail("no settings in the user's config folder; the home holds:\n${home_files}")
endif()
file(STRINGS ${settings} used_once REGEX "^Used%20Once=True$")
if(NOT used_once)
  fail("the closing did not write the settings")
endif()
if(NOT EXISTS ${data}/signIn.dta)
  fail("the sign-in's name list is not in the user's data folder; the home holds:\n${home_files}")
endif()

# A character file the roster does not name is left alone: the game starts as ever.
file(COPY_FILE ${files}/players/Hal1M.acs "${files}/players/Hal1M - Copy.acs")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${game_environment} ${exec_command} --quit-at-sign-in
                WORKING_DIRECTORY ${start} TIMEOUT 120
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "message at start-up")
  fail("a file beside the characters held up the start-up (status ${status}):\n${output}")
endif()

# A character file gone: the player is told which and where, and the game starts without it.
file(REMOVE ${files}/players/Mary2F.acs)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${game_environment} ${exec_command} --quit-at-sign-in
                WORKING_DIRECTORY ${start} TIMEOUT 120
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "${files}/players" folder_named)
if(NOT status EQUAL 0 OR NOT output MATCHES "message at start-up: This character file could not be loaded"
   OR NOT output MATCHES "Mary2F\\.acs \\(it is not there\\)" OR folder_named EQUAL -1)
  fail("the start-up did not name the missing character or did not go on (status ${status}):\n${output}")
endif()
message(STATUS "installed game ok")
