#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks how a stop's name reads, proposing the voice's own reading until the user types one. Left
// empty, it says that the voice will guess.
class ReadingDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ReadingDialog(const QString& stopName, QWidget* parent = nullptr);

    // The voice's reading (katakana or hiragana), shown as hiragana while the user has not typed;
    // "…" or empty: none yet.
    void propose(const QString& reading);
    QString reading() const;

    QLineEdit& field() { return *field_; }
    QLabel& note() { return *note_; }

private:
    void updateNote();

    QLineEdit* field_ = nullptr;
    QLabel* note_ = nullptr;
    bool typed_ = false;
};
