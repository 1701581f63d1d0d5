/*
 * Prints a box's title and text to standard error, with CR LF reduced to LF, and flushes at once.
 */
#include "MessageBox.h"

#include <cstdio>

void MessageBox::report(const MessageRequest& request) {
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(text));
    std::fflush(stderr);
}
