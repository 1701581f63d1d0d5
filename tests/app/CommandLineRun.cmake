# Runs the real programs as a user does from a terminal. Help, version and refusals must answer
# with no display at all (the xcb plug-in and no DISPLAY would abort any window system); a start
# with a screen past the last one warns and goes on.
# cmake -DPROGRAM=... -DROUTETOOL=... -DSAMPLES=... -DWORK=... -P CommandLineRun.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
get_filename_component(name "${PROGRAM}" NAME)

function(expect_run label code out_regex err_regex)
    execute_process(COMMAND ${no_display} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT result STREQUAL code OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
        message(FATAL_ERROR "${label}: exit ${result} (not ${code})\nout: ${out}\nerr: ${err}")
    endif()
endfunction()

expect_run("${name} --help" 0 "^Usage: ${name} \\[options\\]\n.*--script <FILE>" "^$" "${PROGRAM}" --help)
expect_run("${name} --version" 0 "^${name} [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" "${PROGRAM}" --version)
expect_run("${name} --zoom 9" 2 "^$" "^${name}: [^\n]*; see --help\n$" "${PROGRAM}" --zoom 9)
expect_run("routetool --version" 0 "^routetool [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" "${ROUTETOOL}" --version)
expect_run("routetool --help" 0 "^usage:\n" "^$" "${ROUTETOOL}" --help)
expect_run("routetool frobnicate" 2 "^$" "^routetool: [^\n]*; see --help\n$" "${ROUTETOOL}" frobnicate)

# A whole start and end, offscreen: the scene quits at once. The settings file is written beside
# the executable, so a copy of it runs, without its modules (silent), with a home of its own.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
file(COPY "${PROGRAM}" DESTINATION "${WORK}/program")
file(WRITE "${WORK}/quit.scene" "quit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
                        "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                        "${WORK}/program/${name}" --screen 9 --script "${WORK}/quit.scene"
                WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT err MATCHES "${name}: warning: --screen 9: there is no such screen, the screens are 1 \"[^\"]*\"; using screen 1\n")
    message(FATAL_ERROR "${name} --screen 9 --script quit.scene: exit ${result}\nout: ${out}\nerr: ${err}")
endif()
if(NOT EXISTS "${WORK}/program/${name}.in4")
    message(FATAL_ERROR "${name}: quit saved no settings file")
endif()
