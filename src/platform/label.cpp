/*
 * Sets up a transparent, top-left, plain-text label that can resize itself to its caption's size
 * hint.
 */
#include "label.h"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    // Resized after the text is set, so sizeHint measures the new caption.
    if (m_sizedToText)
        resize(sizeHint());
}

void Label::setSizedToText(bool sized)
{
    m_sizedToText = sized;
    if (sized)
        resize(sizeHint());
}

void Label::setTextColour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

} // namespace platform
