# The files of samples/ and docs/ that are installed, and so packaged: the project's own, each
# named, so that routes imported or edited in a checkout (or anything else left there) never reach
# the package. The test installed_files compares these lists with the files git tracks there.
set(SAMPLE_FILES
    1.hy3
    1source.json
    1tp.csv
    2.hy3
    2source.json
    2tp.csv
    3.hy3
    3source.json
    3times.csv
    3tp.csv
    LICENSE-route3.md
    demo.scene
    plugins/route.4SP
    plugins/standard.4SP
    sounds/README.md
    sounds/chime.wav
    sounds/key.wav
    sounds/step.wav
    src/1.csv
    src/2.csv
)
set(DOC_FILES
    announcements.md
    architecture.md
    gtfs-import.md
    mirror.md
    recording.md
    route-editor.md
    route-editor.png
    scenes.md
    screenshot.png
    ticket-plugins.md
    ticket-preview.png
)
