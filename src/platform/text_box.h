#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace platform {

/// A one-line text box whose key handler sees each typed character before
/// the box does: the handler gets the character code (Enter is 13) and may
/// change it; 0 swallows the key, another code is typed in its place.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    std::function<void(std::int16_t& KeyAscii)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
