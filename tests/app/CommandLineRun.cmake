# Runs the real programs as a user does from a terminal. Help, version and refusals must answer
# with no display at all (the xcb plug-in and no DISPLAY would abort any window system); a start
# with a screen past the last one warns and goes on.
# cmake -DPROGRAM=... -DROUTETOOL=... -DSAMPLES=... -DWORK=... -P CommandLineRun.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
get_filename_component(name "${PROGRAM}" NAME)

# The program's words are Japanese unless the user's languages say otherwise; the C locale names
# none. A user's choice of their own is kept in a home that has none here.
set(c_locale ${CMAKE_COMMAND} -E env LANG=C LC_ALL=C LANGUAGE= "HOME=${WORK}/lang-home"
    "XDG_CONFIG_HOME=${WORK}/lang-home/.config")

function(expect_run label code out_regex err_regex)
    execute_process(COMMAND ${no_display} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT result STREQUAL code OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
        message(FATAL_ERROR "${label}: exit ${result} (not ${code})\nout: ${out}\nerr: ${err}")
    endif()
endfunction()

expect_run("${name} --help" 0 "^Usage: ${name} \\[options\\]\n.*--script <FILE>" "^$" "${PROGRAM}" --lang en --help)
expect_run("${name} --version" 0 "^${name} [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" "${PROGRAM}" --version)
expect_run("${name} --zoom 9" 2 "^$" "^${name}: [^\n]*; see --help\n$" "${PROGRAM}" --lang=en --zoom 9)
expect_run("${name} --serve 99999" 2 "^$" "^${name}: --serve takes [^\n]*; see --help\n$" "${PROGRAM}" --lang=en
           --serve 99999)
# Every bad value ends the start with its reason, a value that starts with a dash too.
foreach(bad "--route;1;--section;-1" "--route;-1" "--zoom;-3;--auto" "--fps;-1;--record;a.mkv"
        "--interval;-5;--auto" "--quality;-1;--record;a.mkv" "--time-scale;-0.001" "--edit;-1")
    string(REPLACE ";" " " shown "${bad}")
    expect_run("${name} ${shown}" 2 "^$" "^${name}: --[a-z-]+ takes [^\n]*\"-[0-9.x]+\"; see --help\n$" "${PROGRAM}"
               --lang=en ${bad})
endforeach()
expect_run("${name} --lang -x" 2 "^$" "^${name}: --lang [^\n]*-x[^\n]*\n$" "${PROGRAM}" --lang -x)
# With one of Qt's own options the refusal comes once the application object has taken it out.
expect_run("${name} -platform offscreen --route -1" 2 "^$" "(^|\n)${name}: --route takes 1 to 5 digits, not \"-1\"; see --help\n$"
           "${PROGRAM}" -platform offscreen --lang=en --route -1)
expect_run("LANG=C ${name} --help" 0 "^使い方: ${name} \\[オプション\\]\n.*--script <FILE>" "^$" ${c_locale}
           "${PROGRAM}" --help)
expect_run("LANG=C ${name} --zoom 9" 2 "^$" "^${name}: --zoom には 1 から 4 の整数を指定します[^\n]*（--help を参照）\n$"
           ${c_locale} "${PROGRAM}" --zoom 9)
expect_run("LANG=en_US.UTF-8 ${name} --help" 0 "^Usage: ${name} \\[options\\]\n" "^$" ${CMAKE_COMMAND} -E env
           LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE= "HOME=${WORK}/lang-home"
           "XDG_CONFIG_HOME=${WORK}/lang-home/.config" "${PROGRAM}" --help)
# The choice of the options' first page, kept in the user's configuration, holds at the next start.
file(WRITE "${WORK}/chosen-home/.config/mz70/${name}.conf" "[General]\nlanguage=en\n")
expect_run("${name} --help, English chosen" 0 "^Usage: ${name} \\[options\\]\n" "^$" ${CMAKE_COMMAND} -E env LANG=C
           LC_ALL=C LANGUAGE= "HOME=${WORK}/chosen-home" "XDG_CONFIG_HOME=${WORK}/chosen-home/.config" "${PROGRAM}" --help)
expect_run("${name} --lang ja --help, English chosen" 0 "^使い方: " "^$" ${CMAKE_COMMAND} -E env LANG=C LC_ALL=C
           LANGUAGE= "HOME=${WORK}/chosen-home" "XDG_CONFIG_HOME=${WORK}/chosen-home/.config" "${PROGRAM}" --lang ja
           --help)
expect_run("${name} --lang fr" 2 "^$" "^${name}: --lang takes ja or en, not \"fr\"; see --help\n$" ${CMAKE_COMMAND}
           -E env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE= "HOME=${WORK}/lang-home"
           "XDG_CONFIG_HOME=${WORK}/lang-home/.config" "${PROGRAM}" --lang fr)
expect_run("routetool --version" 0 "^routetool [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" "${ROUTETOOL}" --version)
expect_run("routetool --help" 0 "^usage:\n" "^$" "${ROUTETOOL}" --help --lang en)
expect_run("routetool frobnicate" 2 "^$" "^routetool: [^\n]*; see --help\n$" "${ROUTETOOL}" --lang=en frobnicate)
expect_run("LANG=C routetool --help" 0 "^使い方:\n" "^$" ${c_locale} "${ROUTETOOL}" --help)
expect_run("LANG=C routetool frobnicate" 2 "^$" "^routetool: コマンド \"frobnicate\" はありません（--help を参照）\n$"
           ${c_locale} "${ROUTETOOL}" frobnicate)

# Every fault in the user's language, with the file and the line; the credits name the voice's licence.
file(REMOVE_RECURSE "${WORK}/faults")
file(WRITE "${WORK}/faults/bad.csv" "始発,1,0\n次,2,abc\n")
expect_run("LANG=C routetool csv2hy3 bad.csv" 4 "^$" "^${WORK}/faults/bad.csv:2: 運賃 1 の \"abc\" が -32768 から 32767 の数ではありません\n$"
           ${c_locale} "${ROUTETOOL}" csv2hy3 "${WORK}/faults/bad.csv" "${WORK}/faults/bad.hy3")
expect_run("routetool csv2hy3 bad.csv" 4 "^$" "^${WORK}/faults/bad.csv:2: fare 1 \"abc\" is not a number"
           "${ROUTETOOL}" --lang en csv2hy3 "${WORK}/faults/bad.csv" "${WORK}/faults/bad.hy3")
# A take needs no display: it draws off screen by itself.
set(take_c_locale ${c_locale} --unset=QT_QPA_PLATFORM)
expect_run("LANG=C ${name} --record take.avi" 2 "^$" "[^\n]*take.avi: 動画の形式がわかりません。[^\n]*mp4, [.]mkv, [.]webm のいずれかにします。\n$"
           ${take_c_locale} "${PROGRAM}" --record "${WORK}/faults/take.avi")
expect_run("LANG=C ${name} --record missing/take.mp4" 2 "^$" "[^\n]*missing/take.mp4: 書き込めません（[^\n]+）\n$"
           ${take_c_locale} "${PROGRAM}" --record "${WORK}/faults/missing/take.mp4")
expect_run("LANG=C ${name} --help" 0 "  -h, --help +この説明を表示します。\n" "^$" ${c_locale} "${PROGRAM}" --help)
expect_run("${name} --credits" 0 "^${name} is made with[^\n]*\n\nThe voice of every announcement\n    HTS voice nitech_jp_atr503_m001[^\n]*\n    CC-BY-3\\.0.*Sample route 3\n[^\n]*DonanbusGTFS[^\n]*\n    CC-BY-SA-3\\.0"
           "^$" "${PROGRAM}" --lang en --credits)
expect_run("LANG=C ${name} --credits" 0 "^${name} は次の作品を使っています[^\n]*\n\nすべての放送の声\n[^\n]*\n    CC-BY-3\\.0" "^$"
           ${c_locale} "${PROGRAM}" --credits)

# A whole start and end, offscreen: the scene quits at once. The settings file is written beside
# the executable, so a copy of it runs, without its modules (silent), with a home of its own.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
file(COPY "${PROGRAM}" DESTINATION "${WORK}/program")
file(WRITE "${WORK}/quit.scene" "quit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
                        "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                        "${WORK}/program/${name}" --lang en --screen 9 --script "${WORK}/quit.scene"
                WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT err MATCHES "${name}: warning: --screen 9: there is no such screen, the screens are 1 \"[^\"]*\"; using screen 1\n")
    message(FATAL_ERROR "${name} --screen 9 --script quit.scene: exit ${result}\nout: ${out}\nerr: ${err}")
endif()
if(NOT EXISTS "${WORK}/program/${name}.in4")
    message(FATAL_ERROR "${name}: quit saved no settings file")
endif()

# A scene's wait that runs out: the line and the fault on standard error, the lines after it not
# run, the program ended as quit ends it, with status 1. The quiet wait before it holds at once.
file(REMOVE "${WORK}/program/${name}.in4")
file(WRITE "${WORK}/fault.scene" "wait-until-idle 5\nwait-until-stop 4 0 # no route: never\nquit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
                        "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                        "${WORK}/program/${name}" --lang en --script "${WORK}/fault.scene"
                WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT result EQUAL 1 OR NOT err MATCHES "fault.scene:2: stop 4 was not shown within 0 seconds\n")
    message(FATAL_ERROR "${name} --script fault.scene: exit ${result}\nout: ${out}\nerr: ${err}")
endif()
if(NOT EXISTS "${WORK}/program/${name}.in4")
    message(FATAL_ERROR "${name}: a scene's fault saved no settings file")
endif()
# A settings file that cannot be read does not hold a scene: its message answers itself and is on
# the standard error.
file(REMOVE "${WORK}/program/${name}.in4")
file(MAKE_DIRECTORY "${WORK}/program/${name}.in4")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
                        "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config"
                        "${WORK}/program/${name}" --lang en --script "${WORK}/quit.scene"
                WORKING_DIRECTORY "${SAMPLES}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT err MATCHES "Mimosa Panel Ver4: Error code: 75\n")
    message(FATAL_ERROR "${name} --script quit.scene, settings file a folder: exit ${result}\nout: ${out}\nerr: ${err}")
endif()
