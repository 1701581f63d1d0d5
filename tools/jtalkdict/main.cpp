// Builds Open JTalk's dictionary for the program: Debian's compiled naist-jdic, read back and
// compiled again by MeCab's own mecab-dict-index with the announcement words and without the
// katakana entries that are not read as written.
#include "sound/JTalkDictionarySource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Returns the exit code 1, so main can report and leave in one statement: return fail(...).
int fail(const QString& message) {
    QTextStream(stderr) << "jtalkdict: " << message << Qt::endl;
    return 1;
}

// QFile::copy refuses to overwrite, so a file left by an earlier run has to go first. The result
// of the removal is not looked at: a missing target is normal, and one that could not be removed
// makes the copy return false.
bool replace(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as the first argument, so four given paths make five.
    if (arguments.size() != 5)
        return fail(
            QStringLiteral("usage: jtalkdict COMPILED_FOLDER WORDS_CSV OUTPUT_FOLDER MECAB_DICT_INDEX"));
    const QDir compiled(arguments[1]);
    const QString output = arguments[3];

    QFile wordsFile(arguments[2]);
    if (!wordsFile.open(QIODevice::ReadOnly))
        return fail(arguments[2] + QStringLiteral(": ") + wordsFile.errorString());
    QList<JTalkDictionarySource::Word> words;
    QString error;
    if (!JTalkDictionarySource::parseWords(wordsFile.readAll(), words, error))
        return fail(arguments[2] + QStringLiteral(": ") + error);

    // Holds both the source and the built dictionary, and is deleted with them on every return
    // from main; what is to be kept must be copied out before that.
    QTemporaryDir work;
    if (!work.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString source = work.filePath(QStringLiteral("source"));
    const QString built = work.filePath(QStringLiteral("built"));
    if (!JTalkDictionarySource::write(compiled.path(), source, words, error))
        return fail(error);
    QDir().mkpath(built);
    QProcess index;
    // Error output joins the normal output, so the one readAll below has both for the failure
    // message.
    index.setProcessChannelMode(QProcess::MergedChannels);
    index.start(arguments[4],
                {QStringLiteral("-d"), source, QStringLiteral("-o"), built, QStringLiteral("-f"),
                 QStringLiteral("utf-8"), QStringLiteral("-t"), QStringLiteral("utf-8")});
    // -1 waits without a time limit. The wait also returns false when the tool could not be
    // started. Only the last 2000 bytes of output are quoted.
    if (!index.waitForFinished(-1) || index.exitStatus() != QProcess::NormalExit || index.exitCode() != 0)
        return fail(arguments[4] + QStringLiteral(" failed: ") +
                    QString::fromUtf8(index.readAll().right(2000)));

    if (!QDir().mkpath(output))
        return fail(output + QStringLiteral(": cannot create"));
    const QDir out(output);
    const QDir fresh(built);
    // sys.dic last: its presence marks a whole dictionary.
    QFile::remove(out.filePath(QStringLiteral("sys.dic")));
    // The chain stops at the first copy that fails, so after a failure on the first three files
    // the output folder has no sys.dic. The matrix and sys.dic come from the new build, char.bin
    // and unk.dic unchanged from the compiled folder.
    if (!replace(fresh.filePath(QStringLiteral("matrix.bin")), out.filePath(QStringLiteral("matrix.bin"))) ||
        !replace(compiled.filePath(QStringLiteral("char.bin")), out.filePath(QStringLiteral("char.bin"))) ||
        !replace(compiled.filePath(QStringLiteral("unk.dic")), out.filePath(QStringLiteral("unk.dic"))) ||
        !replace(fresh.filePath(QStringLiteral("sys.dic")), out.filePath(QStringLiteral("sys.dic"))))
        return fail(output + QStringLiteral(": cannot write the dictionary"));
    return 0;
}
