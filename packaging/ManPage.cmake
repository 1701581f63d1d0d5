# A manual page from its source in man/, filled in and gzipped as Debian keeps them.
# cmake -DIN=....1.in -DOUT=....1.gz -DMODEL=... -DVERSION=... -DDOCDIR=... -DDATADIR=... [-DSED=sed -DJAPANESE=ON]
#       -P ManPage.cmake
get_filename_component(page "${OUT}" NAME_WLE)
get_filename_component(folder "${OUT}" DIRECTORY)
set(page "${folder}/${page}")
configure_file("${IN}" "${page}" @ONLY)
if(JAPANESE)
    # roff breaks lines only at spaces, which Japanese text has none of: a break point goes after
    # every character of it (none before closing punctuation), and lines are not stretched to the
    # margin.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${SED}" -E -i
                            -e "/^\\.(SH|TH|SS)/!s/([^\\x01-\\x7e])/\\1\\\\:/g"
                            -e "s/\\\\:([、。）」，．])/\\1/g"
                            -e "s/^(\\.TH .*)$/\\1\\n.ad l/" "${page}"
                    RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "sed ${page}: ${err}")
    endif()
    # A text line that ends in Japanese joins a next one that starts in it without a space.
    file(READ "${page}" text)
    string(REGEX REPLACE "\\\\:\n([^\n\t -~])" "\\\\c\n\\1" text "${text}")
    file(WRITE "${page}" "${text}")
endif()
execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${page}: ${result}")
endif()
