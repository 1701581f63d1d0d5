# The samples the package installs are the files git tracks in samples/, no more and no fewer.
# Without git or outside a checkout there is nothing to compare with, and the test says so.
# cmake -DSOURCE_DIR=... -P SampleFiles.cmake
include("${SOURCE_DIR}/packaging/SampleFiles.cmake")
find_program(GIT git)
if(NOT GIT)
    message("skipped: git is not installed")
    return()
endif()
execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" -c core.quotePath=false ls-files samples RESULT_VARIABLE result
                OUTPUT_VARIABLE tracked ERROR_QUIET)
if(NOT result EQUAL 0)
    message("skipped: ${SOURCE_DIR} is not a git checkout")
    return()
endif()
string(STRIP "${tracked}" tracked)
string(REPLACE "\n" ";" tracked "${tracked}")
list(TRANSFORM tracked REPLACE "^samples/" "")
list(SORT tracked)
set(listed ${SAMPLE_FILES})
list(SORT listed)
if(NOT tracked STREQUAL listed)
    set(missing ${tracked})
    list(REMOVE_ITEM missing ${listed})
    set(extra ${listed})
    list(REMOVE_ITEM extra ${tracked})
    message(FATAL_ERROR "packaging/SampleFiles.cmake does not list what git tracks in samples/:\n"
                        "tracked, not listed: ${missing}\nlisted, not tracked: ${extra}")
endif()
