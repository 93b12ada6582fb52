#include "text_box.h"

#include <QKeyEvent>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = enter ? QStringLiteral("\r") : event->text();
    // Keys that type nothing (arrows, Home, Delete) work the box without the handler.
    if (!onKeyPress || typed.isEmpty() || (!enter && !typed.at(0).isPrint())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const auto original = static_cast<std::int16_t>(typed.at(0).unicode());
    std::int16_t KeyAscii = original;
    onKeyPress(KeyAscii);
    if (KeyAscii == 0) {
        event->accept();
        return;
    }
    if (KeyAscii == original) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insert(QString(QChar(static_cast<char16_t>(KeyAscii))));
    event->accept();
}

} // namespace platform
