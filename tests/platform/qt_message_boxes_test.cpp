#include "platform/input_between_handlers.h"
#include "platform/qt_message_boxes.h"
#include "support/window_closing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxStyle;
using platform::QtMessageBoxes;

/// What the box looked like while it was open.
struct SeenBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

/// Shows a box and, once it is open, records it and answers it with `answer`.
MessageBoxAnswer showAndAnswer(MessageBoxStyle style, const QString& prompt, SeenBox& seen,
                               const std::function<void(QMessageBox&)>& answer)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen = {box->text(), box->textFormat(), box->windowTitle(), box->icon(), box->standardButtons()};
        answer(*box);
    });
    poll.start();
    return QtMessageBoxes().show(prompt, QStringLiteral("Title"), style);
}

std::function<void(QMessageBox&)> click(QMessageBox::StandardButton which)
{
    return [which](QMessageBox& box) { box.button(which)->click(); };
}

std::function<void(QMessageBox&)> pressKey(Qt::Key key)
{
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

struct BoxCase {
    const char* name;
    MessageBoxStyle style;
    std::function<void(QMessageBox&)> answer;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    MessageBoxAnswer result;
};
void PrintTo(const BoxCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class QtMessageBoxesTest : public ::testing::TestWithParam<BoxCase> {};

// Each style shows its icon and buttons and answers with the button taken; Enter takes the default
// button, which is No in the Yes/No box.
TEST_P(QtMessageBoxesTest, StyleSetsIconButtonsAndResult)
{
    SeenBox seen;
    const MessageBoxAnswer result =
        showAndAnswer(GetParam().style, QStringLiteral("Sure?"), seen, GetParam().answer);
    EXPECT_EQ(seen.icon, GetParam().icon);
    EXPECT_EQ(seen.buttons, GetParam().buttons);
    EXPECT_EQ(result, GetParam().result);
}

const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;

INSTANTIATE_TEST_SUITE_P(
    Styles, QtMessageBoxesTest,
    ::testing::Values(BoxCase{"PlainOk", MessageBoxStyle::Ok, click(QMessageBox::Ok), QMessageBox::NoIcon,
                              QMessageBox::Ok, MessageBoxAnswer::Ok},
                      BoxCase{"InformationOk", MessageBoxStyle::InformationOk, click(QMessageBox::Ok),
                              QMessageBox::Information, QMessageBox::Ok, MessageBoxAnswer::Ok},
                      BoxCase{"InformationEnter", MessageBoxStyle::InformationOk, pressKey(Qt::Key_Return),
                              QMessageBox::Information, QMessageBox::Ok, MessageBoxAnswer::Ok},
                      BoxCase{"CriticalYes", MessageBoxStyle::CriticalYesNoDefaultNo, click(QMessageBox::Yes),
                              QMessageBox::Critical, yesNo, MessageBoxAnswer::Yes},
                      BoxCase{"CriticalNo", MessageBoxStyle::CriticalYesNoDefaultNo, click(QMessageBox::No),
                              QMessageBox::Critical, yesNo, MessageBoxAnswer::No},
                      BoxCase{"CriticalEnterIsNo", MessageBoxStyle::CriticalYesNoDefaultNo,
                              pressKey(Qt::Key_Return), QMessageBox::Critical, yesNo, MessageBoxAnswer::No},
                      BoxCase{"CriticalEscapeIsNo", MessageBoxStyle::CriticalYesNoDefaultNo,
                              pressKey(Qt::Key_Escape), QMessageBox::Critical, yesNo, MessageBoxAnswer::No}),
    [](const auto& named) { return std::string(named.param.name); });

// A box is a handler of its own, and while a handler runs the game holds the player's input: the box
// still takes its own clicks, keys and close box, or it could never be answered.
class BoxTakesItsOwnInputTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxTakesItsOwnInputTest, WhileTheGameHoldsInput)
{
    QWidget mainWindow;
    const platform::InputBetweenHandlers heldInput(mainWindow);
    SeenBox seen;
    EXPECT_EQ(showAndAnswer(GetParam().style, QStringLiteral("Sure?"), seen, GetParam().answer),
              GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BoxTakesItsOwnInputTest,
    ::testing::Values(BoxCase{"ClickOk", MessageBoxStyle::InformationOk, click(QMessageBox::Ok),
                              QMessageBox::Information, QMessageBox::Ok, MessageBoxAnswer::Ok},
                      BoxCase{"CloseBoxIsOk", MessageBoxStyle::InformationOk,
                              [](QMessageBox& box) { pressCloseBox(box); }, QMessageBox::Information,
                              QMessageBox::Ok, MessageBoxAnswer::Ok},
                      BoxCase{"CriticalEscapeIsNo", MessageBoxStyle::CriticalYesNoDefaultNo,
                              pressKey(Qt::Key_Escape), QMessageBox::Critical, yesNo, MessageBoxAnswer::No}),
    [](const auto& named) { return std::string(named.param.name); });

// The prompt's carriage returns become line breaks, empty lines included, and the text shows as
// typed, never as markup.
TEST(QtMessageBoxesPrompt, CarriageReturnsSeparateLines)
{
    SeenBox seen;
    showAndAnswer(MessageBoxStyle::InformationOk, QStringLiteral("<b>First</b>\r\rThird line\r"), seen,
                  click(QMessageBox::Ok));
    EXPECT_EQ(seen.text, QStringLiteral("<b>First</b>\n\nThird line\n"));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.title, QStringLiteral("Title"));
}

// A carriage return with its line feed is one line break, so two of them leave one empty line; a line
// feed alone breaks the line too.
TEST(QtMessageBoxesPrompt, CarriageReturnAndLineFeedAreOneBreak)
{
    SeenBox seen;
    showAndAnswer(MessageBoxStyle::Ok, QStringLiteral("Link\r\n\r\n2\nlast\n\r"), seen,
                  click(QMessageBox::Ok));
    EXPECT_EQ(seen.text, QStringLiteral("Link\n\n2\nlast\n\n"));
}

} // namespace
