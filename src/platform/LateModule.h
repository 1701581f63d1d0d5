#pragma once

#include <QFunctionPointer>
#include <QLibrary>
#include <QString>
#include <mutex>

// A shared object of the program's own, loaded the first time something of it is wanted, on
// whichever thread that is (the others wait). Parts that need large libraries live in one, so
// that the program loads those libraries only when they are used. It stays loaded until the
// program ends.
class LateModule {
public:
    explicit LateModule(QString path) : path_(std::move(path)) {}
    LateModule(const LateModule&) = delete;
    LateModule& operator=(const LateModule&) = delete;

    // Where the module of that file name is: beside the executable (a build tree), else in the
    // installed library folder. Empty when it is in neither.
    static QString find(const QString& executableFolder, const QString& fileName);

    // The module's entry point of that name; null when the module or the entry point cannot be
    // had, and failure() says why.
    QFunctionPointer resolve(const char* symbol);
    QString failure();

private:
    void load();

    const QString path_;
    std::once_flag loaded_;
    std::mutex resolving_;
    QLibrary library_;
    QString failure_;
};
