/*
 * Drives the route editor through the whole application: the options page opens it, its preview
 * moves the main panel, and its speech goes to the application's engine. SetUp points the options'
 * folders at a temporary copy of route 1, installs the factory that builds the editor, and scripts
 * the dialogs. A test must open the editor, by the button or by openRouteEditor, before it calls
 * editor().
 */
#include "FakeApplication.h"
#include "editor/RouteEditorWindow.h"
#include "editor/StopTableModel.h"
#include "editor/TapeTableModel.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// The editor as the options page opens it, on the options' folders, previewing through the
// program's own route set and speaking through its engine.
class EditorFromOptions : public FakeApplicationTest {
protected:
    QTemporaryDir routes;

    void SetUp() override {
        for (const char* name : {"1.hy3", "1tp.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + QLatin1String(name),
                                    QDir(routes.path()).filePath(QLatin1String(name))));
        for (QLineEdit* folder : app.options().folderPage().Text2)
            folder->setText(routes.path());
        // The application takes the editor as a plain QWidget from this factory, so it has to be
        // installed before a test opens one.
        app.setRouteEditors([](const RouteEditorServices& services) -> std::unique_ptr<QWidget> {
            return std::make_unique<RouteEditorWindow>(services);
        });
        // Any number dialog is answered with route 1, and the returned 1 equals QDialog::Accepted,
        // so the button's question is passed without a user.
        fake.dialogs.answer = [](QDialog& shown) {
            if (auto* ask = qobject_cast<QInputDialog*>(&shown))
                ask->setIntValue(1);
            return 1;
        };
    }
    // Dereferences the cast at once: with no editor open, or one of another type, this is a null
    // dereference.
    RouteEditorWindow& editor() { return *qobject_cast<RouteEditorWindow*>(app.routeEditor()); }
};

TEST_F(EditorFromOptions, ItsButtonOpensTheRouteAsked) {
    app.options().folderPage().cmdRouteEditor->click();
    ASSERT_NE(app.routeEditor(), nullptr);
    EXPECT_TRUE(app.routeEditor()->isVisible());
    EXPECT_EQ(editor().routeNo(), 1);
    EXPECT_EQ(editor().stopModel().rowCount(), 10);
}

TEST_F(EditorFromOptions, ThePanelShowsTheEditedRouteAtTheSelectedStopWithoutSaving) {
    // The file's bytes are taken before the edit, to be compared once the preview has run.
    const QByteArray before = [&] {
        QFile file(QDir(routes.path()).filePath(QStringLiteral("1.hy3")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    app.openRouteEditor(1);
    StopTableModel& model = editor().stopModel();
    model.setData(model.index(3, StopTableModel::columnOfFare(1)), QStringLiteral("999"));
    editor().stopView().setCurrentIndex(model.index(3, 0));
    ASSERT_TRUE(editor().previewCurrentStop());
    EXPECT_EQ(app.route().RouteFileNo, QStringLiteral("1"));
    EXPECT_EQ(app.route().CurrentStop, 3); // stop 4, by three steps
    // The table model counts rows from 0 and the fare table from 1, so the 999 set at model row 3
    // is found at row 4. Fare 1 sits at index 0 in both.
    EXPECT_EQ(app.dataIo().fareTable().row(4).Fare[0], 999);
    QFile file(QDir(routes.path()).filePath(QStringLiteral("1.hy3")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    editor().playRow(0);
    EXPECT_TRUE(speech.log.contains(QStringLiteral("speak(") + editor().tapeModel().lines()[0].announcement +
                                    QStringLiteral(")")));
}

// Ending the program asks the editor first: kept open with its changes, the program goes on.
TEST_F(EditorFromOptions, QuittingAsksForTheEditorsChanges) {
    app.openRouteEditor(1);
    // An inserted stop is an unsaved change, which gives confirmQuit a reason to ask. The Cancel
    // answer must then both stop the quit and leave the window open.
    editor().stopModel().insertStop(0);
    fake.messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(app.confirmQuit());
    EXPECT_TRUE(app.routeEditor()->isVisible());
}

} // namespace
