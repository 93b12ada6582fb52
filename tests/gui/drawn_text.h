#pragma once

// The text a control draws, read from its painting: what a player sees, after Qt has read whatever it
// takes for markup in it (a button's accelerator mark, a label's rich text).

#include <QString>

class QWidget;

struct DrawnText {
    /// Every run of text the control draws, in the order it draws them.
    QString text;
    /// Whether a character is drawn underlined, or bolder or lighter than the control's font, as an
    /// accelerator or markup shows.
    bool marked = false;
};

/// Paints `control` onto a device that keeps its text and nothing else.
DrawnText drawnText(QWidget& control);
