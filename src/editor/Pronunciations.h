#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <functional>

// Whether the voice has to guess how a text reads: it holds kanji, which have many readings
// (八幡 is やはた or はちまん), where kana read only one way.
bool readingIsGuessed(const QString& text);
// Katakana as hiragana, the rest as it is.
QString toHiragana(const QString& text);

// What the program's voice pronounces for each announcement, worked out one text at a time on a
// worker (the voice's analysis runs a process), and kept by text.
class Pronunciations final : public QObject {
    Q_OBJECT
public:
    // Blocks; called on the worker. Null: no pronunciation is shown.
    using Pronounce = std::function<QString(const QString& text)>;

    explicit Pronunciations(Pronounce pronounce, QObject* parent = nullptr);
    ~Pronunciations() override;

    // The pronunciation when it is known; "…" while it is worked out (asking for it), empty for
    // an empty text or without a voice.
    QString kanaOf(const QString& text);
    // Waits for the worker and delivers what it found (for tests).
    void settle();

signals:
    void arrived();

private:
    void startNext();

    Pronounce pronounce_;
    QHash<QString, QString> known_;
    QStringList queue_;
    bool running_ = false;
    QThreadPool pool_;
};
