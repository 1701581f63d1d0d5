/*
 * Keeps readings by text: kanaOf() answers from the cache or queues the text, startNext() gives
 * the front of the queue to the one worker, and the result returns as a queued call on this
 * object's thread, which stores it, signals and starts the next. The worker runs just pronounce_,
 * so cache and queue need no lock.
 */
#include "Pronunciations.h"

#include <QCoreApplication>
#include <QMetaObject>

bool readingIsGuessed(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || u == 0x3005 ||
            c.isHighSurrogate())
            return true;
    }
    return false;
}

QString toHiragana(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(c.unicode() - 0x60);
    return out;
}

Pronunciations::Pronunciations(Pronounce pronounce, QObject* parent)
    : QObject(parent), pronounce_(std::move(pronounce)) {
    pool_.setMaxThreadCount(1);
}

Pronunciations::~Pronunciations() {
    queue_.clear();
    // The running task holds this, so it must end before the members go.
    pool_.waitForDone();
}

QString Pronunciations::kanaOf(const QString& text) {
    if (!pronounce_ || text.trimmed().isEmpty())
        return {};
    if (const auto found = known_.constFind(text); found != known_.constEnd())
        return *found;
    if (!queue_.contains(text)) {
        queue_.push_back(text);
        startNext();
    }
    return QStringLiteral("…");
}

void Pronunciations::startNext() {
    if (running_ || queue_.isEmpty())
        return;
    running_ = true;
    const QString text = queue_.front();
    pool_.start([this, text] {
        const QString kana = pronounce_(text);
        QMetaObject::invokeMethod(
            this,
            [this, text, kana] {
                // An empty result is stored as "—", so the text is not asked for again.
                known_.insert(text, kana.isEmpty() ? QStringLiteral("—") : kana);
                queue_.removeAll(text);
                running_ = false;
                emit arrived();
                startNext();
            },
            Qt::QueuedConnection);
    });
}

void Pronunciations::settle() {
    while (running_) {
        pool_.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}
