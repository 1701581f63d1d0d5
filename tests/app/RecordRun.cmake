# A recording of the live display in the real program, offscreen: a scene turns it on and off (F9
# does the same) and quits. The program says on the terminal where the video went, in the user's
# language, and the file is there, a video that FFmpeg reads. What a killed recording left in the
# videos folder gets its name at the start.
# Run with -DPROGRAM -DRECORD_MODULE -DFFPROBE -DSAMPLES -DWORK.
get_filename_component(name "${PROGRAM}" NAME)
file(REMOVE_RECURSE "${WORK}")
file(COPY "${PROGRAM}" "${RECORD_MODULE}" DESTINATION "${WORK}/program")
file(WRITE "${WORK}/record.scene" "record on\nrecord off\nquit\n")

foreach(language IN ITEMS ja en)
    set(stale "${WORK}/home-${language}/Videos/.${name} killed.mp4.part")
    file(WRITE "${stale}" "what a killed recording wrote")
    if(language STREQUAL "ja")
        set(said "${name}: 録画を ([^\n]*) に保存しました\n")
    else()
        set(said "${name}: the recording is saved in ([^\n]*)\n")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
                            "HOME=${WORK}/home-${language}" "XDG_CONFIG_HOME=${WORK}/home-${language}/.config"
                            "${WORK}/program/${name}" --lang ${language} --script "${WORK}/record.scene"
                    WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                    TIMEOUT 120)
    if(NOT result EQUAL 0 OR NOT err MATCHES "${said}")
        message(FATAL_ERROR "${name} --lang ${language} --script record.scene: exit ${result}\nout: ${out}\nerr: ${err}")
    endif()
    set(video "${CMAKE_MATCH_1}")
    if(NOT video MATCHES "^${WORK}/home-${language}/Videos/${name} [0-9-]+ [0-9.]+\\.mp4$" OR NOT EXISTS "${video}")
        message(FATAL_ERROR "the recording is said to be in \"${video}\", which is not there")
    endif()
    execute_process(COMMAND "${FFPROBE}" -v error -select_streams v:0 -show_entries stream=codec_name,width
                            -of csv=p=0 "${video}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE probed ERROR_VARIABLE err)
    # Lossy pictures at twice the panel's size at least, so that every dot keeps its colour.
    if(NOT result EQUAL 0 OR NOT probed MATCHES "^h264,1510")
        message(FATAL_ERROR "${video} is not the display's video: ${probed}${err}")
    endif()
    if(EXISTS "${stale}" OR NOT EXISTS "${WORK}/home-${language}/Videos/${name} killed.mp4")
        message(FATAL_ERROR "the killed recording's file was not given its name at the start")
    endif()
endforeach()
