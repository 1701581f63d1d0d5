# Installs the build into a fresh prefix and checks what the install lays out; the desktop entry
# and the AppStream metadata are validated by their tools where those are installed.
# cmake -DBUILD_DIR=... -DPREFIX=... -DMODEL=... -DAPP_ID=... -DDATA_NAME=... -DMODULES=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(share "${PREFIX}/share")
set(expected
    "bin/${MODEL}" "bin/routetool" ${MODULES}
    "share/${DATA_NAME}/samples/1.hy3" "share/${DATA_NAME}/samples/1tp.csv"
    "share/${DATA_NAME}/samples/sounds/key.wav" "share/${DATA_NAME}/samples/plugins/standard.4SP"
    "share/applications/${APP_ID}.desktop" "share/metainfo/${APP_ID}.metainfo.xml"
    "share/doc/${DATA_NAME}/README.md" "share/doc/${DATA_NAME}/docs/scenes.md"
    "share/doc/${DATA_NAME}/docs/screenshot.png" "share/doc/${DATA_NAME}/copyright"
    "share/doc/${DATA_NAME}/changelog.Debian.gz")
# The manual pages, in English and Japanese.
list(APPEND expected "share/man/man1/${MODEL}.1.gz" "share/man/man1/routetool.1.gz"
     "share/man/ja/man1/${MODEL}.1.gz" "share/man/ja/man1/routetool.1.gz")
foreach(size 16 32 48 64 128 256)
    list(APPEND expected "share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# The menu entry starts the installed program in the installed samples.
file(READ "${share}/applications/${APP_ID}.desktop" entry)
foreach(line "Exec=${PREFIX}/bin/${MODEL}" "Path=${share}/${DATA_NAME}/samples")
    string(FIND "${entry}" "${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()

find_program(desktop_validate desktop-file-validate)
if(desktop_validate)
    execute_process(COMMAND "${desktop_validate}" "${share}/applications/${APP_ID}.desktop"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR out MATCHES "error:|warning:")
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
else()
    message(STATUS "desktop-file-validate not installed: entry not validated")
endif()
find_program(appstream appstreamcli)
if(appstream)
    execute_process(COMMAND "${appstream}" validate --no-net "${share}/metainfo/${APP_ID}.metainfo.xml"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${out}")
    endif()
else()
    message(STATUS "appstreamcli not installed: metadata not validated")
endif()

# The installed program runs.
execute_process(COMMAND "${PREFIX}/bin/${MODEL}" --version RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "^${MODEL} [0-9]+\\.[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "${MODEL} --version: ${result} ${out} ${err}")
endif()

# The installed program's help points at the installed guide (Qt wraps the help at spaces).
execute_process(COMMAND "${PREFIX}/bin/${MODEL}" --help RESULT_VARIABLE result OUTPUT_VARIABLE out)
string(REGEX REPLACE "[\n ]+" "" flat "${out}")
string(REGEX REPLACE "[\n ]+" "" guide "${share}/doc/${DATA_NAME}/docs/scenes.md")
string(FIND "${flat}" "${guide}" at)
if(NOT result EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "${MODEL} --help does not name ${guide}: ${out}")
endif()

# The mixer, the codecs and the voices, and the zip reader, come with the program's modules, not
# with the program itself.
find_program(readelf readelf)
if(readelf)
    execute_process(COMMAND "${readelf}" -d "${PREFIX}/bin/${MODEL}" OUTPUT_VARIABLE needed)
    foreach(library SDL2 sndfile espeak mecab zip)
        if(needed MATCHES "NEEDED[^\n]*${library}")
            message(FATAL_ERROR "${MODEL} itself needs ${library}")
        endif()
    endforeach()
endif()
# Nothing installed needs Qt's test library: the program, its tools and its modules.
if(readelf)
    foreach(path "bin/${MODEL}" "bin/routetool" ${MODULES})
        execute_process(COMMAND "${readelf}" -d "${PREFIX}/${path}" OUTPUT_VARIABLE needed)
        if(needed MATCHES "NEEDED[^\n]*Qt6Test")
            message(FATAL_ERROR "${path} needs Qt's test library")
        endif()
    endforeach()
endif()

# The samples and docs installed are the listed ones, no more.
include("${SOURCE_DIR}/packaging/InstalledFiles.cmake")
file(GLOB_RECURSE installed_samples RELATIVE "${share}/${DATA_NAME}/samples" "${share}/${DATA_NAME}/samples/*")
list(SORT installed_samples)
list(SORT SAMPLE_FILES)
if(NOT installed_samples STREQUAL SAMPLE_FILES)
    message(FATAL_ERROR "installed samples: ${installed_samples}\nlisted: ${SAMPLE_FILES}")
endif()
file(GLOB_RECURSE installed_docs RELATIVE "${share}/doc/${DATA_NAME}/docs" "${share}/doc/${DATA_NAME}/docs/*")
list(SORT installed_docs)
list(SORT DOC_FILES)
if(NOT installed_docs STREQUAL DOC_FILES)
    message(FATAL_ERROR "installed docs: ${installed_docs}\nlisted: ${DOC_FILES}")
endif()

# The installed tool reads with the installed dictionary, the one built with the announcement
# words, where it and the voice are installed (Debian's reads お降り as オフリ).
file(GLOB dictionary "${share}/*/jtalk-dic/sys.dic")
file(GLOB voice "${share}/*/voice/*.htsvoice")
find_program(open_jtalk open_jtalk)
if(dictionary AND voice AND open_jtalk)
    execute_process(COMMAND "${PREFIX}/bin/routetool" tape pronounce "お降りの方は" RESULT_VARIABLE result
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT out STREQUAL "オーリノホーワ\n")
        message(FATAL_ERROR "installed routetool tape pronounce: exit ${result}\nout: ${out}\nerr: ${err}")
    endif()
else()
    message(STATUS "no installed dictionary, voice or open_jtalk: the installed reading is not checked")
endif()
