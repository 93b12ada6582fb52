#include "text_box.h"

#include <QKeyEvent>
#include <QValidator>

namespace platform {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

/// C0 and C1 controls and DEL.
bool isControl(QChar c)
{
    return c.unicode() <= 0x1F || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

/// Every way text gets into a line edit (typed, pasted, dropped, from an
/// input method, set in code) passes its validator with the cursor just after
/// what came in, and the text the validator gives back is what the box keeps.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        qsizetype keptPos = -1;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (i == pos)
                keptPos = kept.size();
            const QChar c = input.at(i);
            if (isLineBreak(c)) {
                // What came in ends at its first line break; what stands
                // after the cursor was in the box before and stays.
                if (i >= pos)
                    break;
                i = pos - 1;
                continue;
            }
            const bool halfOfNoPair =
                c.isHighSurrogate()
                    ? i + 1 == input.size() || !input.at(i + 1).isLowSurrogate()
                    : c.isLowSurrogate() && (kept.isEmpty() || !kept.back().isHighSurrogate());
            if (!isControl(c) && !halfOfNoPair)
                kept += c;
        }
        input = kept;
        pos = int(keptPos < 0 ? kept.size() : keptPos);
        return Acceptable;
    }
};

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new OneLine(this));
}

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
