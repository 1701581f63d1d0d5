#pragma once

#include <QString>

class Form1;
class MessageBox;
class OptionsView;

// The backlight switch OFF / ON1 / ON2 of the control panel: the panel picture and the label colour
// of each state, built-in or the user's own picture as the options say.
class Backlight {
public:
    Backlight(const OptionsView& options, Form1& panel, MessageBox& messages)
        : options_(options), panel_(panel), messages_(messages) {}

    // Option4_Click with the index of the state: 0 = OFF, 1 = ON1, 2 = ON2.
    void Option4_Click(int index);

    // True when the path names an existing normal file.
    static bool FileExists(const QString& path);

private:
    void showError(int code);

    const OptionsView& options_;
    Form1& panel_;
    MessageBox& messages_;
};
