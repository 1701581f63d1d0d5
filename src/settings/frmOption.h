#pragma once

#include "OptionStore.h"

#include <QDialog>
#include <array>

class Clock;
class ColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// The options dialog (frmOption). Its controls are the live store of every option: the rest of the
// program reads them through OptionStore at the moment it acts. Created hidden at start-up; the
// pages around these controls come with the dialog itself.
class frmOption final : public QDialog, public OptionStore {
    Q_OBJECT
public:
    explicit frmOption(const Clock& clock, QWidget* parent = nullptr);

    QString Text2(int index) const override;
    QString txtSelectSound(int index) const override;
    bool Option2(int index) const override;
    bool Option6(int index) const override;
    int Combo1() const override;
    bool Check3(int index) const override;
    int Combo4(int index) const override;
    bool Option4(int index) const override;
    QString Label10() const override;
    bool chkUseSeiriPrev() const override;
    QString txtSeiriPlgDir() const override;

    // The controls, indexed as in the dialog.
    std::array<QLineEdit*, 2> Text2Box{};
    std::array<QLineEdit*, 11> txtSelectSoundBox{};
    std::array<QRadioButton*, 4> Option2Button{}; // 0/1 step sound, 2/3 pre-announcement sound
    std::array<QRadioButton*, 2> Option6Button{};
    std::array<QRadioButton*, 2> Option7Button{};
    QComboBox* Combo1List = nullptr;
    std::array<QCheckBox*, 5> Check3Box{};
    std::array<QComboBox*, 5> Combo4List{};
    std::array<QRadioButton*, 3> Option4Button{};
    QLabel* Label10Label = nullptr;
    QCheckBox* chkUseSeiriPrevBox = nullptr;
    QLineEdit* txtSeiriPlgDirBox = nullptr;

    // Panel and label page.
    QCheckBox* Check1 = nullptr;             // 整理券番号自動表示機能を使用
    std::array<ColourButton*, 3> Command5{}; // label colour at OFF, ON1, ON2
    QComboBox* Combo2 = nullptr;             // label style
    QCheckBox* Check2 = nullptr;             // zero pad
    std::array<QRadioButton*, 8> Option3{};  // 0/1 automatic or individual; per state built-in or user
    std::array<QLineEdit*, 3> txtSelectPanel{};
    // Digit page.
    std::array<ColourButton*, 3> Command8{}; // background, unlit, lit
    // Stop-name page.
    std::array<ColourButton*, 2> Command9{}; // background, dots
    QComboBox* Combo3 = nullptr;             // font option, nothing selected at first
    QCheckBox* Check4 = nullptr;             // bold glyphs

private:
    void buildPanelPage(QVBoxLayout* layout);
    void buildDisplayPages(QVBoxLayout* layout);
};
