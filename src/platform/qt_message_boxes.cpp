#include "qt_message_boxes.h"

#include "platform/handler_scope.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct BoxStyle {
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

constexpr std::array boxStyles{
    BoxStyle{0, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
    BoxStyle{64, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
    BoxStyle{276, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
};

const BoxStyle& boxStyle(int style)
{
    const auto found = std::find_if(boxStyles.begin(), boxStyles.end(),
                                    [style](const BoxStyle& s) { return s.style == style; });
    return found != boxStyles.end() ? *found : boxStyles.front();
}

int resultOf(int clicked)
{
    switch (clicked) {
    case QMessageBox::Yes:
        return QtMessageBoxes::resultYes;
    case QMessageBox::No:
        return QtMessageBoxes::resultNo;
    default:
        return QtMessageBoxes::resultOk;
    }
}

} // namespace

int QtMessageBoxes::show(const QString& prompt, const QString& title, int style)
{
    const BoxStyle& chosen = boxStyle(style);
    // A box is part of the handler that shows it; a close request answers
    // it with its default button so that the handler can run to its end.
    const HandlerScope::Running running;
    HandlerScope& scope = HandlerScope::instance();
    if (scope.closeWaiting())
        return resultOf(chosen.defaultButton);
    QString text = prompt;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(chosen.icon, title, text, chosen.buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(chosen.defaultButton);
    QObject::connect(&scope, &HandlerScope::closeRequestWaiting, &box,
                     [&box] { box.defaultButton()->click(); });
    return resultOf(box.exec());
}

} // namespace platform
