# Every English entry is filled, and so is every entry the sources have now: the texts of the
# sources are gathered into copies of the translation files, which lrelease then counts.
# An entry with an empty translation is not counted as unfinished: lrelease ignores a new one
# ("Ignored N untranslated source text(s)") and takes an emptied one as finished.
# cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DWORK=... [-DTRANSLATIONS=folder] -P TranslationsComplete.cmake
if(NOT TRANSLATIONS)
    set(TRANSLATIONS "${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(language en ja)
    set(ts "${WORK}/mz70_${language}.ts")
    file(COPY_FILE "${TRANSLATIONS}/mz70_${language}.ts" "${ts}")
    execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language ja
                            -target-language ${language} "${SOURCE_DIR}/src" "${SOURCE_DIR}/tools" -ts "${ts}"
                    RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate: ${err}")
    endif()
    # An emptied entry reads as finished to lrelease, and shows the source text.
    file(READ "${ts}" text)
    string(REGEX MATCH "<source>[^<]*</source>[ \t\r\n]*<translation( type=\"unfinished\")?(/>|>[ \t\r\n]*</translation>)|<numerusform>[ \t\r\n]*</numerusform>" empty "${text}")
    if(empty)
        message(FATAL_ERROR "translations/mz70_${language}.ts is not complete: an entry is empty: ${empty}\n"
                            "Gather the new texts (cmake --build build --target update_translations) and fill "
                            "their translations.")
    endif()
    execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK}/mz70_${language}.qm"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT out MATCHES "Generated [0-9]+ translation\\(s\\) \\(([0-9]+) finished and 0 unfinished\\)"
       OR out MATCHES "Ignored [0-9]+ untranslated")
        file(STRINGS "${ts}" unfinished REGEX "type=\"unfinished\"")
        message(FATAL_ERROR "translations/mz70_${language}.ts is not complete: ${out}${err}\n"
                            "Gather the new texts (cmake --build build --target update_translations) and fill "
                            "their translations.")
    endif()
endforeach()
