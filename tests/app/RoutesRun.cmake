# The route list in the real program, offscreen: --routes on a copy of the sample routes, a scene
# types a stop of route 3 into the search field, sets the route found with Return, opens it in the
# editor with Ctrl+E, saves it there with Ctrl+S and quits. Only route 3 is then saved (its .bak),
# and as it was. The list comes from the editor's module; one that cannot be opened says so.
# Run with -DPROGRAM -DEDITOR_MODULE -DSAMPLES -DWORK.
get_filename_component(name "${PROGRAM}" NAME)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/routes")
file(COPY "${PROGRAM}" "${EDITOR_MODULE}" DESTINATION "${WORK}/program")
file(GLOB samples "${SAMPLES}/*.hy3" "${SAMPLES}/*tp.csv" "${SAMPLES}/*source.json" "${SAMPLES}/*times.csv")
file(COPY ${samples} DESTINATION "${WORK}/routes")
file(WRITE "${WORK}/routes.scene" "wait 1\ntype 東室蘭\nkeys Return\nwait 4\nkeys Ctrl+E\nwait 1\nkeys Ctrl+S\nquit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
                        "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                        "${WORK}/program/${name}" --routes --script "${WORK}/routes.scene"
                WORKING_DIRECTORY "${WORK}/routes" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} --routes: exit ${result}\nout: ${out}\nerr: ${err}")
endif()
if(err MATCHES "路線一覧を開けません|運賃データ")
    message(FATAL_ERROR "${name} --routes: the list or the route set failed\nerr: ${err}")
endif()
foreach(n IN ITEMS 1 2)
    if(EXISTS "${WORK}/routes/${n}.hy3.bak")
        message(FATAL_ERROR "${name} --routes: route ${n} was saved, not the route searched for")
    endif()
endforeach()
if(NOT EXISTS "${WORK}/routes/3.hy3.bak")
    message(FATAL_ERROR "${name} --routes: route 3 was not opened and saved from the list\nerr: ${err}")
endif()
file(READ "${SAMPLES}/3.hy3" before HEX)
file(READ "${WORK}/routes/3.hy3" after HEX)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "${name} --routes: route 3 changed on the way")
endif()
