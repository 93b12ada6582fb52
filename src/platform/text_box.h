#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace platform {

/// A one-line text box whose key handler sees each typed character before
/// the box does: the handler gets the character code (Enter is 13) and may
/// change it; 0 swallows the key, another code is typed in its place.
///
/// Whichever way text comes in (typed, pasted, dropped, from an input method,
/// set in code), the box keeps only its first line: a line break (CR, LF,
/// U+2028, U+2029) ends it. No control character (C0, DEL, C1) and no half of
/// a surrogate pair gets into the box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    std::function<void(std::int16_t& KeyAscii)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
