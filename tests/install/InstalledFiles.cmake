# The samples and docs the package installs are the files git tracks in samples/ and docs/, no
# more and no fewer. Without git or outside a checkout there is nothing to compare with, and the
# test says so.
# cmake -DSOURCE_DIR=... -P InstalledFiles.cmake
include("${SOURCE_DIR}/packaging/InstalledFiles.cmake")
find_program(GIT git)
if(NOT GIT)
    message("skipped: git is not installed")
    return()
endif()

function(compare folder listed)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" -c core.quotePath=false ls-files "${folder}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE tracked ERROR_QUIET)
    if(NOT result EQUAL 0)
        message("skipped: ${SOURCE_DIR} is not a git checkout")
        return()
    endif()
    string(STRIP "${tracked}" tracked)
    string(REPLACE "\n" ";" tracked "${tracked}")
    list(TRANSFORM tracked REPLACE "^${folder}/" "")
    list(SORT tracked)
    list(SORT listed)
    if(NOT tracked STREQUAL listed)
        set(missing ${tracked})
        list(REMOVE_ITEM missing ${listed})
        set(extra ${listed})
        list(REMOVE_ITEM extra ${tracked})
        message(SEND_ERROR "packaging/InstalledFiles.cmake does not list what git tracks in ${folder}/:\n"
                           "tracked, not listed: ${missing}\nlisted, not tracked: ${extra}")
    endif()
endfunction()

compare(samples "${SAMPLE_FILES}")
compare(docs "${DOC_FILES}")
