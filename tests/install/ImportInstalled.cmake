# The installed program as a new user meets it: installed into a fresh prefix, run with an empty home.
# Its first start works in the user's routes folder with the sample routes laid into it; a route
# imported from a GTFS-JP zip by the installed route tool into that folder is set by the next start.
# cmake -DBUILD_DIR=... -DPREFIX=... -DWORK=... -DMODEL=... -DFEED=... -DTRIP=... -P ImportInstalled.cmake
file(REMOVE_RECURSE "${PREFIX}" "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(home "${WORK}/home")
set(user_env HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_DATA_HOME=${home}/.local/share
    XDG_CACHE_HOME=${home}/.cache XDG_RUNTIME_DIR=${WORK}/runtime QT_QPA_PLATFORM=offscreen
    SDL_AUDIODRIVER=dummy)
set(routes "${home}/.local/share/mz70/${MODEL}/routes")

# A start ends with the scene's quit; a route that cannot be set would hold it in its message box.
function(run_installed scene)
    file(WRITE "${WORK}/run.scene" "${scene}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${user_env} "${PREFIX}/bin/${MODEL}" --script "${WORK}/run.scene"
                    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                    TIMEOUT 60)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${MODEL} --script with\n${scene}\nended with ${result}: ${out} ${err}")
    endif()
endfunction()

# The first start: the sample route 1 is set at once, from the user's own folder.
run_installed("route 1 1\nnext\nquit\n")
foreach(file 1.hy3 1tp.csv 2.hy3 3.hy3 3times.csv)
    if(NOT EXISTS "${routes}/${file}")
        message(FATAL_ERROR "the first start did not lay ${file} into ${routes}")
    endif()
endforeach()
if(NOT EXISTS "${home}/.config/mz70/${MODEL}/${MODEL}.in4")
    message(FATAL_ERROR "the settings file is not in the user's configuration folder")
endif()
file(GLOB written RELATIVE "${PREFIX}/share" "${PREFIX}/share/*/samples/*.in4" "${PREFIX}/bin/*.in4")
if(written)
    message(FATAL_ERROR "the installed program wrote into its install: ${written}")
endif()

# The zip as operators publish it (Info-ZIP's zip), or the unpacked folder where zip is missing.
set(feed "${FEED}")
find_program(zip_program zip)
if(zip_program)
    file(GLOB members RELATIVE "${FEED}" "${FEED}/*.txt")
    execute_process(COMMAND "${zip_program}" -q "${WORK}/feed.zip" ${members} WORKING_DIRECTORY "${FEED}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the feed could not be zipped: ${result}")
    endif()
    set(feed "${WORK}/feed.zip")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${user_env} "${PREFIX}/bin/routetool" gtfs import "${feed}"
                        --trip "${TRIP}" --route-no 12 --out "${routes}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT EXISTS "${routes}/12.hy3" OR NOT EXISTS "${routes}/12tp.csv")
    message(FATAL_ERROR "routetool gtfs import: ${result} ${out} ${err}")
endif()

# The next start finds the imported route.
run_installed("route 12 1\nnext\nnext\nquit\n")
