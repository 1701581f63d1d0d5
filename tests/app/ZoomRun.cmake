# The zoom key in the real program, offscreen: a scene presses Ctrl++ and quits at once; the next
# start comes up at that zoom, so the same scene leaves one step more. The user's language, kept
# in the same file, stays. Run with -DPROGRAM -DEDITOR_MODULE (the scene's keys) -DSAMPLES -DWORK.
get_filename_component(name "${PROGRAM}" NAME)
file(REMOVE_RECURSE "${WORK}")
set(conf "${WORK}/home/.config/mz70/${name}.conf")
file(WRITE "${conf}" "[General]\nlanguage=ja\n")
file(COPY "${PROGRAM}" "${EDITOR_MODULE}" DESTINATION "${WORK}/program")
file(WRITE "${WORK}/zoom.scene" "keys Ctrl++\nquit\n")
# The zoom stops where the panel would pass its screen: a screen with room for it.
file(WRITE "${WORK}/screen.json" "{\"screens\": [{\"name\": \"wide\", \"x\": 0, \"y\": 0, \"width\": 3840, \"height\": 2160}]}")

foreach(expected IN ITEMS 2 3)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json" SDL_AUDIODRIVER=dummy
                            "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                            "${WORK}/program/${name}" --script "${WORK}/zoom.scene"
                    WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                    TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${name} --script zoom.scene: exit ${result}\nout: ${out}\nerr: ${err}")
    endif()
    file(READ "${conf}" kept)
    if(NOT kept MATCHES "\\[panel\\]\nzoom=${expected}\n" OR NOT kept MATCHES "\\[General\\]\nlanguage=ja\n")
        message(FATAL_ERROR "after Ctrl++ and quit, expected zoom ${expected}:\n${kept}\nerr: ${err}")
    endif()
endforeach()

# The preferences file planted as a link to a text file: the zoom is not kept and the text stays;
# a link to a settings file is written through and stays a link.
foreach(target IN ITEMS text settings)
    file(REMOVE "${conf}")
    if(target STREQUAL "text")
        set(before "Dear diary,\ntoday the bus was late.\n")
    else()
        set(before "[General]\nlanguage=ja\n")
    endif()
    file(WRITE "${WORK}/${target}.txt" "${before}")
    file(CREATE_LINK "${WORK}/${target}.txt" "${conf}" SYMBOLIC)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json" SDL_AUDIODRIVER=dummy
                            "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                            "${WORK}/program/${name}" --lang en --script "${WORK}/zoom.scene"
                    WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                    TIMEOUT 120)
    file(READ "${WORK}/${target}.txt" after)
    if(NOT result EQUAL 0 OR NOT IS_SYMLINK "${conf}")
        message(FATAL_ERROR "${name} with the preferences a link to ${target}: exit ${result}\nerr: ${err}")
    endif()
    if(target STREQUAL "text" AND (NOT after STREQUAL before OR NOT err MATCHES "the preference is not kept"))
        message(FATAL_ERROR "a link to a text file was written through:\n${after}\nerr: ${err}")
    endif()
    if(target STREQUAL "settings" AND NOT after MATCHES "\\[panel\\]\nzoom=2\n")
        message(FATAL_ERROR "a link to a settings file was not written through:\n${after}\nerr: ${err}")
    endif()
endforeach()
