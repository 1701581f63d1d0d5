// Writes the verbs of the command table into the scenes guide, in place of the table it has:
//     scenesguide docs/scenes.md
#include "core/Commands.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenesguide GUIDE.md\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    // The table is the run of lines from its header to the first line that is not a table's.
    const qsizetype start = lines.indexOf(QStringLiteral("| command | what it does | waits |"));
    if (start < 0) {
        std::fprintf(stderr, "%s: no table of commands (\"| command | what it does | waits |\")\n", argv[1]);
        return 1;
    }
    qsizetype end = start;
    while (end < lines.size() && lines[end].startsWith(QLatin1Char('|')))
        ++end;
    QString text = lines.mid(0, start).join(QLatin1Char('\n')) + QLatin1Char('\n') +
                   Commands::markdownTable() + lines.mid(end).join(QLatin1Char('\n'));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
