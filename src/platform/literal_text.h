#pragma once

#include <QString>

namespace platform {

// Qt reads markup in a button's text and in a window title. A player's name is no markup: these give
// the text that makes Qt show it exactly as it is.

/// A button's text that shows `text` as it is: Qt takes a "&" in a button's text for the mark of its
/// keyboard accelerator (underlining the next character and dropping a "&" at the end), and "&&" for one "&".
QString literalButtonText(const QString& text);

/// A window title that shows `text` as it is: Qt hides a "[*]" in a title (or shows it as the mark of a
/// modified document), and shows "[*][*]" as one "[*]".
QString literalWindowTitle(const QString& text);

} // namespace platform
