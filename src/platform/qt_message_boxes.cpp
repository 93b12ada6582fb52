#include "qt_message_boxes.h"

#include "platform/handler_scope.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

struct BoxLook {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

BoxLook lookOf(MessageBoxStyle style)
{
    switch (style) {
    case MessageBoxStyle::Ok:
        return {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok};
    case MessageBoxStyle::InformationOk:
        return {QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok};
    case MessageBoxStyle::CriticalYesNoDefaultNo:
        return {QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    }
    return {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok};
}

MessageBoxAnswer answerOf(int clicked)
{
    switch (clicked) {
    case QMessageBox::Yes:
        return MessageBoxAnswer::Yes;
    case QMessageBox::No:
        return MessageBoxAnswer::No;
    default:
        return MessageBoxAnswer::Ok;
    }
}

/// The prompt's line breaks as the box shows them: a carriage return and
/// line feed together are one break, as is a carriage return alone.
QString withLineFeeds(QString prompt)
{
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return prompt;
}

} // namespace

MessageBoxAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MessageBoxStyle style)
{
    const BoxLook look = lookOf(style);
    // A box is part of the handler that shows it; a close request answers
    // it with its default button so that the handler can run to its end.
    const HandlerScope::Running running;
    HandlerScope& scope = HandlerScope::instance();
    if (scope.closeWaiting())
        return answerOf(look.defaultButton);
    QMessageBox box(look.icon, title, withLineFeeds(prompt), look.buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(look.defaultButton);
    QObject::connect(&scope, &HandlerScope::closeRequestWaiting, &box,
                     [&box] { box.defaultButton()->click(); });
    return answerOf(box.exec());
}

} // namespace platform
