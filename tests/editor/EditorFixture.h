/*
 * Sets up a temporary folder with the sample routes 1 and 2 and builds a RouteEditorWindow on it
 * whose services record what they are asked to do. SetUp copies the files before a test body runs;
 * open() then wires the window to that folder, and what the window speaks, previews or reports
 * lands in spoken, previews and messages. The speak and preview lambdas capture the fixture
 * itself, so a window from open() must not outlive it.
 */
#pragma once

#include "FakePlatform.h"
#include "editor/RouteEditorWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A copy of the sample routes in a folder of its own (fares and announcements together, as in
// samples/), and an editor window on one of them with recorded speech and previews.
class EditorFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeMessageBox messages;
    QStringList spoken;
    struct Preview {
        QString fareFolder;
        int routeNo = 0;
        int row = 0;
        // Read while the preview call runs, so a test can still check it if the previewed folder
        // changes later. Empty if the file could not be opened.
        QByteArray fareBytes;
    };
    std::vector<Preview> previews;

    void SetUp() override {
        for (const char* name : {"1.hy3", "1tp.csv", "2.hy3", "2tp.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + QLatin1String(name),
                                    path(QLatin1String(name))));
        // QFile::copy carries the permissions over, so samples from a read-only tree would
        // otherwise make the saving tests fail.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile(path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<RouteEditorWindow> open(int routeNo) {
        RouteEditorServices services;
        services.messages = &messages;
        services.fareFolder = dir.path();
        services.tapeFolder = dir.path();
        services.routeNo = routeNo;
        services.speak = [this](const QString& text) { spoken << text; };
        services.pronounce = [](const QString& text) {
            return QStringLiteral("〈") + text + QStringLiteral("〉");
        };
        services.preview = [this](const QString& fare, const QString&, int n, int row) {
            QFile file(QDir(fare).filePath(QString::number(n) + QStringLiteral(".hy3")));
            previews.push_back(
                {fare, n, row, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
        };
        auto window = std::make_unique<RouteEditorWindow>(services);
        window->setReadingAsker([](const QString& name) -> std::optional<QString> {
            // The made-up reading holds the name's length, so a test can tell what was asked: 市役所
            // gives よみ3.
            return QStringLiteral("よみ") + QString::number(name.size());
        });
        return window;
    }
};
