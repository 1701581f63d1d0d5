#pragma once

#include <QImage>

// Draws the built-in panel picture and the window icon. Everything is drawn without anti-aliasing,
// text in the IPA P Gothic face only, so the same program gives the same pixels on every machine.
class PanelArt {
public:
    // The 755 × 307 panel picture, lined up with PanelLayout.
    static QImage panel();
    // The window icon, drawn for the given edge length (32 or 64 look best).
    static QImage icon(int size);
    // True when the face the captions need is installed.
    static bool fontAvailable();
};
