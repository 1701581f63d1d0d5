#pragma once

class QDialog;

// Runs a window of the program's own as a modal dialog and returns its result.
class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;
    virtual int exec(QDialog& dialog) = 0;
};
