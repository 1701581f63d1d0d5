#pragma once

#include "core/PanelFacts.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <initializer_list>

class ColourButton;
class Companion;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces the option pages are built of, so that every page has the same sizes and spacing.
namespace optionparts {

inline constexpr int kBrowseButtonWidth = 24;
inline constexpr int kRowHeight = 20; // text boxes, lists and "..." buttons
inline constexpr int kCellListWidth = 52;
inline constexpr int kColumnListWidth = 58;
inline constexpr int kSoundLabelWidth = 130;
inline constexpr int kDataColumnCount = kFareCellCount; // the data columns are the fare cells

// A chooser filter as the companion library takes it: each text ended by NUL, one more NUL last.
QString companionFilter(std::initializer_list<QString> descriptionsAndPatterns);

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap = false);
// Enter in a text box must not press a button: none is a default button.
QPushButton* makeButton(const QString& text, QWidget* parent);
QPushButton* browseButton(QWidget* parent);
QLineEdit* textBox(QWidget* parent);
ColourButton* colourButton(quint32 bgr, QWidget* parent);
QComboBox* dropDownList(QWidget* parent, int width = 0);
// A group that keeps its place in the layout while hidden, so nothing around it moves.
QGroupBox* makeFrame(const QString& title, QWidget* parent);
QVBoxLayout* pageLayout(QWidget* page);
QHBoxLayout* rowLayout(int indent = 0);
// A path box with its "..." button, in one row.
QHBoxLayout* pathRow(QLineEdit* box, QPushButton* browse);
void exclusive(QObject* owner, std::initializer_list<QAbstractButton*> buttons);

// Gives a control the name the settings records' source column knows it by ("Check1"); an array's
// controls are named with their index ("Option3(7)"), empty slots passed over.
void legacyName(QWidget* control, const QString& name);
template <typename Control, std::size_t N>
void legacyName(const std::array<Control*, N>& controls, const QString& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (controls[i])
            legacyName(controls[i], QStringLiteral("%1(%2)").arg(name).arg(i));
}

} // namespace optionparts

// The choosers the pages open, owned by the dialog: the companion library's dialogs, with the
// custom colours every colour choice reads and updates.
class OptionChoosers {
public:
    OptionChoosers(Companion& companion, QWidget& owner, std::array<quint32, 17>& customColours)
        : companion_(companion), owner_(owner), customColours_(customColours) {}

    Companion& companion() { return companion_; }
    QWidget& owner() { return owner_; }

    // The button's colour, replaced by the user's choice unless the chooser is cancelled.
    void chooseColour(ColourButton& button);
    // A folder, empty when cancelled.
    QString chooseFolder();
    // A file of the filter, empty when cancelled.
    QString chooseFile(const QString& filter, const QString& title);

private:
    Companion& companion_;
    QWidget& owner_;
    std::array<quint32, 17>& customColours_;
};
