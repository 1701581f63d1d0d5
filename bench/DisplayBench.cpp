#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "app/Application.h"
#include "controls/ChimeiCtlB.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kStops = 10;

// The whole program on fakes with a route of ten stops, each named with twenty characters, set
// as a user sets it.
class RouteOnPanel {
public:
    RouteOnPanel() {
        std::vector<FareRow> rows = makeRoute(kStops);
        const QString pool = QStringLiteral("市立総合病院前北口停留所東行き乗り場前町西南");
        for (int r = 0; r < kStops; ++r)
            rows[static_cast<std::size_t>(r)].StopName = (pool + pool).mid(r, 20);
        writeFile(dir.filePath(QStringLiteral("12.hy3")), fareFileBytes(rows));
        app.start();
        app.options().folderPage().Text2[0]->setText(dir.path());
        for (int key : {10, 1, 2})
            app.controlPanel().press(frmCtl::keypadKey(key));
        app.controlPanel().press(frmCtl::Control::ResetKeys);
        QCoreApplication::processEvents();
    }

    Application& operator*() { return app; }

private:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech};
};

// DispData of one stop after another, back and forth, every name already seen once; with the
// paint that follows it when the event loop runs, or without.
void BM_DispData(benchmark::State& state) {
    RouteOnPanel route;
    Application& app = *route;
    const bool painted = state.range(0) != 0;
    for (int n = 1; n <= kStops; ++n) { // warm: every name drawn once
        app.stops().DispData(n);
        QCoreApplication::processEvents();
    }
    int step = 0;
    for (auto _ : state) {
        const int i = step++ % (2 * kStops - 2);
        app.stops().DispData(i < kStops ? i + 1 : 2 * kStops - 1 - i);
        if (painted)
            QCoreApplication::processEvents();
    }
    state.counters["name_cells"] = app.panel().stopNameDisplay().accessibleName().size();
}
BENCHMARK(BM_DispData)->Arg(0)->Arg(1)->ArgNames({"painted"})->Unit(benchmark::kMicrosecond);

} // namespace
