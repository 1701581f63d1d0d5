# A manual page from the program's own --help and --version, gzipped as Debian keeps them.
# cmake -DHELP2MAN=... -DPROGRAM=... -DNAME=... -DOUT=....1.gz [-DSCENES_FROM=... -DSCENES_TO=...] -P ManPage.cmake
get_filename_component(page "${OUT}" NAME_WLE)
set(page "${CMAKE_CURRENT_BINARY_DIR}/${page}")
# The help of a build tree names the source tree's guide; the page names the installed one.
# The page is English, whatever the builder's language.
execute_process(COMMAND "${HELP2MAN}" --no-info "--name=${NAME}" "--help-option=--lang en --help"
                        "--version-option=--lang en --version" "${PROGRAM}"
                RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "help2man ${PROGRAM}: ${err}")
endif()
if(SCENES_FROM)
    string(REPLACE "${SCENES_FROM}" "${SCENES_TO}" text "${text}")
endif()
file(WRITE "${page}" "${text}")
execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${page}: ${result}")
endif()
file(RENAME "${page}.gz" "${OUT}")
