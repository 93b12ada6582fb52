// The option button, its groups, and the text box whose key handler sees each character first.

#include "platform/frame.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OptionButtonTest, SelectingInCodeRaisesTheClickEveryTime)
{
    // Selecting runs the click inside the call, as the player's click does, also on the selected option.
    QWidget window;
    platform::OptionButton option(&window);
    std::vector<bool> clicks;
    QObject::connect(&option, &QAbstractButton::clicked, [&](bool value) { clicks.push_back(value); });
    EXPECT_FALSE(option.isChecked());
    option.select();
    option.select();
    EXPECT_EQ(clicks, (std::vector<bool>{true, true}));
    EXPECT_TRUE(option.isChecked());
}

TEST(OptionButtonTest, AGroupIsTheOptionsDirectlyInOneContainer)
{
    // Options of a frame inside the container keep their choice when one of the container's own is chosen,
    // and a click on a chosen option leaves it chosen.
    QWidget window;
    platform::Frame outer(QStringLiteral("outer"), &window);
    platform::OptionButton a(&outer), b(&outer);
    platform::Frame inner(QStringLiteral("inner"), &outer);
    platform::OptionButton c(&inner), d(&inner);
    window.resize(400, 300);
    a.setGeometry(0, 20, 100, 20);
    window.show();
    c.select();
    a.select();
    b.select();
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    EXPECT_TRUE(c.isChecked());
    EXPECT_FALSE(d.isChecked());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.isChecked());
}

TEST(OptionButtonTest, TheWholeButtonTakesTheClickWithoutACaption)
{
    // An option with no caption is chosen by a click anywhere on it.
    QWidget window;
    platform::OptionButton option(&window);
    option.setGeometry(0, 0, 100, 20);
    window.show();
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(90, 10));
    EXPECT_TRUE(option.isChecked());
}

TEST(TextBoxTest, TheKeyHandlerSeesEachCharacterFirst)
{
    // The handler may pass a character on, type another in its place, or swallow it; Enter comes as 13.
    QWidget window;
    platform::TextBox box(&window);
    std::vector<int> seen;
    box.onKeyPress = [&](std::int16_t& KeyAscii) {
        seen.push_back(KeyAscii);
        if (KeyAscii == 'x')
            KeyAscii = 'y';
        else if (KeyAscii == 13 || KeyAscii == 'z')
            KeyAscii = 0;
    };
    bool entered = false;
    QObject::connect(&box, &QLineEdit::returnPressed, [&] { entered = true; });
    window.show();
    QTest::keyClicks(&box, "axz B");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), "ay B");
    EXPECT_EQ(seen, (std::vector<int>{'a', 'x', 'z', ' ', 'B', 13}));
    EXPECT_FALSE(entered);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "ay ") << "editing keys work the box without the handler";
}

} // namespace
