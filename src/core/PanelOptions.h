#pragma once

#include <QString>
#include <QtGlobal>

// The options that dress the panel, as applying the options and the backlight read them: from the
// options dialog's controls, at the moment of use. A state is the backlight's: 0 = OFF, 1 = ON1,
// 2 = ON2. Colours are 0x00BBGGRR.
class PanelOptions {
public:
    virtual ~PanelOptions() = default;

    virtual bool ticketNumbersShown() const = 0; // 整理券番号自動表示機能を使用
    virtual int ticketNumberStyle() const = 0;   // the label style, -1 for none
    virtual bool ticketNumbersZeroPadded() const = 0;
    virtual quint32 labelColour(int state) const = 0;
    // The user's own picture for the state, rather than the built-in one.
    virtual bool userPicture(int state) const = 0;
    virtual QString pictureFile(int state) const = 0;

    virtual quint32 digitBackColour() const = 0;
    virtual quint32 digitBaseForeColour() const = 0; // unlit segments
    virtual quint32 digitForeColour() const = 0;     // lit segments

    virtual quint32 stopNameBackColour() const = 0;
    virtual quint32 stopNameForeColour() const = 0;
    virtual qint16 stopNameFontMode() const = 0; // -1 for none chosen
    virtual bool stopNameBold() const = 0;
};
