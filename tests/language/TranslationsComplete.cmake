# Every English entry is filled, and so is every entry the sources have now: the texts of the
# sources are gathered into copies of the translation files, which lrelease then counts.
# cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DWORK=... -P TranslationsComplete.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(language en ja)
    set(ts "${WORK}/mz70_${language}.ts")
    file(COPY_FILE "${SOURCE_DIR}/translations/mz70_${language}.ts" "${ts}")
    execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language ja
                            -target-language ${language} "${SOURCE_DIR}/src" "${SOURCE_DIR}/tools" -ts "${ts}"
                    RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate: ${err}")
    endif()
    execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK}/mz70_${language}.qm"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT out MATCHES "Generated [0-9]+ translation\\(s\\) \\(([0-9]+) finished and 0 unfinished\\)")
        file(STRINGS "${ts}" unfinished REGEX "type=\"unfinished\"")
        message(FATAL_ERROR "translations/mz70_${language}.ts is not complete: ${out}${err}\n"
                            "Gather the new texts (cmake --build build --target update_translations) and fill "
                            "their translations.")
    endif()
endforeach()
