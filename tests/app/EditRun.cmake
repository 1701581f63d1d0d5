# The route editor in the real program, offscreen: --edit 1 on a copy of sample route 1, a scene
# presses the keys a person would (to stop 3, fare from ticket 1, 999, Enter, Ctrl+S) and quits;
# the fare file then differs from the sample in that cell alone, as the route tool reads both.
# Run with -DPROGRAM -DEDITOR_MODULE -DROUTETOOL -DSAMPLES -DWORK.
get_filename_component(name "${PROGRAM}" NAME)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/routes")
# The settings file is written beside the executable: a copy runs, with the editor's module and
# without the audio (silent).
file(COPY "${PROGRAM}" "${EDITOR_MODULE}" DESTINATION "${WORK}/program")
file(COPY "${SAMPLES}/1.hy3" "${SAMPLES}/1tp.csv" DESTINATION "${WORK}/routes")
file(WRITE "${WORK}/edit.scene" "keys Down Down Right Right\nkeys 9 9 9 Return\nkeys Ctrl+S\nquit\n")
# On a desktop (-DXVFB_RUN=... -DWINDOW_MANAGER=...) the window manager activates the editor only
# after the scene has started: its keys must still reach the editor.
if(XVFB_RUN)
    set(platform QT_QPA_PLATFORM=xcb)
    set(desktop "${XVFB_RUN}" -a -s "-screen 0 1600x1200x24" sh -c "wm=\"$1\" && shift && { \"$wm\" & } && exec \"$0\" \"$@\""
                "${WORK}/program/${name}" "${WINDOW_MANAGER}")
else()
    set(platform QT_QPA_PLATFORM=offscreen)
    set(desktop "${WORK}/program/${name}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${platform} SDL_AUDIODRIVER=dummy
                        "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                        ${desktop} --edit 1 --script "${WORK}/edit.scene"
                WORKING_DIRECTORY "${WORK}/routes" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} --edit 1: exit ${result}\nout: ${out}\nerr: ${err}")
endif()
if(NOT EXISTS "${WORK}/routes/1.hy3.bak")
    message(FATAL_ERROR "${name} --edit 1: nothing was saved (no 1.hy3.bak)\nerr: ${err}")
endif()

foreach(file IN ITEMS "${SAMPLES}/1.hy3" "${WORK}/routes/1.hy3")
    file(SIZE "${file}" size)
    list(APPEND sizes ${size})
endforeach()
execute_process(COMMAND "${ROUTETOOL}" hy32csv "${SAMPLES}/1.hy3" "${WORK}/before.csv" RESULT_VARIABLE r1)
execute_process(COMMAND "${ROUTETOOL}" hy32csv "${WORK}/routes/1.hy3" "${WORK}/after.csv" RESULT_VARIABLE r2)
if(NOT r1 EQUAL 0 OR NOT r2 EQUAL 0)
    message(FATAL_ERROR "routetool cannot read the fare files back: ${r1} ${r2}")
endif()
file(READ "${WORK}/before.csv" before)
file(READ "${WORK}/after.csv" after)
string(REPLACE "市役所前,3,170,170" "市役所前,3,999,170" expected "${before}")
list(GET sizes 0 size_before)
list(GET sizes 1 size_after)
if(expected STREQUAL before OR NOT after STREQUAL expected OR NOT size_before EQUAL size_after)
    message(FATAL_ERROR "1.hy3 after the edit (${size_after} bytes, ${size_before} before):\n${after}\nexpected:\n${expected}")
endif()
