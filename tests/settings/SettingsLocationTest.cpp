/*
 * Checks which folders SettingsLocation picks for an installed program and for a build tree. Each
 * test builds a small prefix or build tree in its own temporary folder, asks for the settings or
 * routes folder, and then looks at what was made on disk. Entering the routes folder changes the
 * working folder of the whole process, so the tests that do so put it back when they end. The last
 * test runs a whole Application over the installed layout and expects its settings file in the
 * configuration folder alone.
 */
#include "platform/SettingsLocation.h"
#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "windows/frmCtl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A prefix as the install lays it out: bin/ beside share/mz70/samples.
class SettingsLocationTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    // bin and config are built from root by their initialisers, so root has to stay declared
    // before them. Neither folder exists until a test makes it.
    QString bin = root.filePath(QStringLiteral("prefix/bin"));
    QString config = root.filePath(QStringLiteral("home/.config/mz70/MZ70"));

    // The samples folder beside bin is what makes the layout an installed one, so a test that
    // leaves this call out sees a build tree. ASSERT_TRUE returns from the enclosing function,
    // which therefore has to return void.
    void layOutInstall() {
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("prefix/share/mz70/samples"))));
    }
};

TEST_F(SettingsLocationTest, ABuildTreeKeepsTheFileBesideTheExecutable) {
    const QString buildFolder = root.filePath(QStringLiteral("build/src/app"));
    ASSERT_TRUE(QDir().mkpath(buildFolder));
    EXPECT_FALSE(SettingsLocation::isInstalledLayout(buildFolder));
    EXPECT_EQ(SettingsLocation::folderFor(buildFolder, config), buildFolder);
    // Asking for the folder of a build tree must not create the user's configuration folder as a
    // side effect.
    EXPECT_FALSE(QDir(config).exists());
    // A bin/ folder without the installed data beside it is a build tree too.
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(SettingsLocation::folderFor(bin, config), bin);
}

TEST_F(SettingsLocationTest, AnInstalledProgramUsesTheUsersConfigurationFolder) {
    layOutInstall();
    EXPECT_TRUE(SettingsLocation::isInstalledLayout(bin));
    EXPECT_EQ(SettingsLocation::folderFor(bin, config), config);
    EXPECT_TRUE(QDir(config).exists()); // ready for the first save
}

// In a build tree both calls return an empty string, and the working folder and the data folder
// are left as they were.
TEST_F(SettingsLocationTest, ABuildTreeWorksWhereItWasStarted) {
    const QString buildFolder = root.filePath(QStringLiteral("build/src/app"));
    ASSERT_TRUE(QDir().mkpath(buildFolder));
    const QString data = root.filePath(QStringLiteral("home/.local/share/mz70/MZ70"));
    const QString before = QDir::currentPath();
    EXPECT_TRUE(SettingsLocation::routesFolderFor(buildFolder, data).isEmpty());
    EXPECT_TRUE(SettingsLocation::enterRoutesFolder(buildFolder, data).isEmpty());
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(QDir(data).exists());
}

// The routes folder is made and given the sample routes once; after that it is the user's.
TEST_F(SettingsLocationTest, AnInstalledProgramLaysTheSampleRoutesIntoTheUsersFolderOnce) {
    layOutInstall();
    const QString samples = root.filePath(QStringLiteral("prefix/share/mz70/samples"));
    ASSERT_TRUE(QDir().mkpath(samples + QStringLiteral("/sounds")));
    for (const QString& name :
         {QStringLiteral("1.hy3"), QStringLiteral("1tp.csv"), QStringLiteral("sounds/key.wav")}) {
        QFile f(QDir(samples).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
        f.close();
        // The samples are made read-only so that the check for a writable 1.hy3 below means
        // something: a copy that merely kept the source's permissions would fail it.
        f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); // as installed
    }
    const QString data = root.filePath(QStringLiteral("home/.local/share/mz70/MZ70"));
    const QString routes = QDir(data).filePath(QStringLiteral("routes"));
    EXPECT_EQ(SettingsLocation::routesFolderFor(bin, data), routes);
    const QString before = QDir::currentPath();
    // The guard also runs when an ASSERT leaves the test early, so later tests in the same process
    // do not start inside a temporary folder that is gone.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    EXPECT_EQ(SettingsLocation::enterRoutesFolder(bin, data), routes);
    // currentPath can come back with links resolved, so the expected side is made canonical as
    // well. Otherwise a temporary folder reached through a link would fail the comparison.
    EXPECT_EQ(QDir::currentPath(), QDir(routes).canonicalPath());
    // The list takes in folders as well as files, so it also shows that the sounds folder of the
    // samples is not copied.
    EXPECT_EQ(QDir(routes).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("1.hy3"), QStringLiteral("1tp.csv")}));
    EXPECT_TRUE(QFileInfo(QDir(routes).filePath(QStringLiteral("1.hy3"))).isWritable());

    // What the user does there stays: a removed sample is not laid again, an own route is kept.
    ASSERT_TRUE(QFile::remove(QDir(routes).filePath(QStringLiteral("1.hy3"))));
    QFile own(QDir(routes).filePath(QStringLiteral("7.hy3")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    // The second start begins in the same folder as the first, with a routes folder that already
    // exists.
    QDir::setCurrent(before);
    EXPECT_EQ(SettingsLocation::enterRoutesFolder(bin, data), routes);
    EXPECT_EQ(QDir(routes).entryList(QDir::Files),
              (QStringList{QStringLiteral("1tp.csv"), QStringLiteral("7.hy3")}));
}

// A routes folder that cannot be used (a link to a file or to nothing) is not followed, and the
// reason names the folder worked in instead; nothing is written where the link leads.
TEST_F(SettingsLocationTest, ARoutesFolderThatCannotBeUsedIsReported) {
    layOutInstall();
    const QString data = root.filePath(QStringLiteral("home/.local/share/mz70/MZ70"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString routes = QDir(data).filePath(QStringLiteral("routes"));
    const QString before = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    // The first pass links to a file that exists, the second to a path that is never created,
    // which leaves a dangling link.
    for (const QString& target :
         {root.filePath(QStringLiteral("a-file")), root.filePath(QStringLiteral("nothing"))}) {
        // Clears the link left by the pass before, since a new link cannot be made over it. On the
        // first pass there is nothing to remove and the result is ignored.
        QFile::remove(routes);
        if (target.endsWith(QStringLiteral("a-file"))) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::link(target, routes));
        QString problem;
        EXPECT_TRUE(SettingsLocation::enterRoutesFolder(bin, data, &problem).isEmpty());
        // The message has to name three paths: the routes link, where it leads, and the folder the
        // program stays in.
        EXPECT_TRUE(problem.contains(routes) && problem.contains(target) && problem.contains(before))
            << problem.toStdString();
        EXPECT_EQ(QDir::currentPath(), before);
    }
    // With the link gone the same call succeeds, and the fresh problem string stays empty.
    QFile::remove(routes);
    QString problem;
    EXPECT_EQ(SettingsLocation::enterRoutesFolder(bin, data, &problem), routes);
    EXPECT_TRUE(problem.isEmpty());
}

// The executable of an installed program, its settings where the rule puts them.
class InstalledExecutable final : public ExecutableInfo {
public:
    // Both have to be set before the Application starts, because settingsFolder works its answer
    // out from them at each call.
    QString bin, config;
    QString baseName() const override { return QStringLiteral("MZ70"); }
    QString folder() const override { return bin; }
    QString settingsFolder() const override { return SettingsLocation::folderFor(bin, config); }
};

TEST_F(SettingsLocationTest, AnInstalledProgramEndsWithItsFileInTheConfigurationFolderOnly) {
    layOutInstall();
    FakePlatform fake;
    InstalledExecutable executable;
    executable.bin = bin;
    executable.config = config;
    // The platform is put together by hand from the fakes so that this executable stands in the
    // place of the fake one.
    Platform platform{fake.messages, fake.events, fake.clock,  executable,
                      fake.files,    fake.screen, fake.dialogs};
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    {
        // The block destroys the first Application before the second is built, so the ticked box
        // can reach the second only through the file.
        Application app(platform, companion, sound, speech);
        app.start();
        controls(app.controlPanel()).Check2->setChecked(true);
        fake.messages.answers.push_back(MessageAnswer::Yes);
        ASSERT_TRUE(app.confirmQuit());
    }
    const QString file = QDir(config).filePath(QStringLiteral("MZ70.in4"));
    ASSERT_TRUE(QFile::exists(file));
    // No program file is ever put into bin, so it must be wholly empty. Hidden entries are listed
    // too, which catches a stray dot file.
    EXPECT_TRUE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The next start reads it back from there.
    Application again(platform, companion, sound, speech);
    again.start();
    EXPECT_TRUE(controls(again.controlPanel()).Check2->isChecked());
}

} // namespace
