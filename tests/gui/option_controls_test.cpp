// The option button, its groups, and the one-line text box whose key handler sees each character first.

#include "platform/frame.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Each select() emits clicked synchronously, so the vector holds both clicks as soon as the second
// call returns; no event loop is needed.
TEST(OptionButtonTest, SelectingInCodeRaisesTheClickEveryTime)
{
    // Selecting runs the click inside the call, as the player's click does, also on the selected option.
    QWidget window;
    platform::OptionButton option(&window);
    std::vector<bool> clicks;
    // The lambda records the checked flag each clicked signal carries, so the vector gives both
    // the number of clicks and the state each one reported.
    QObject::connect(&option, &QAbstractButton::clicked, [&](bool value) { clicks.push_back(value); });
    EXPECT_FALSE(option.isChecked());
    option.select();
    // The option is already checked here, so this second call shows that selecting again still
    // emits clicked rather than being skipped.
    option.select();
    EXPECT_EQ(clicks, (std::vector<bool>{true, true}));
    EXPECT_TRUE(option.isChecked());
}

// Two frames nest, and each holds its own options directly: a and b sit in outer, c and d in
// inner.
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
    // Only a gets an explicit geometry. Showing the window lets QTest deliver a real mouse event
    // to b later on.
    a.setGeometry(0, 20, 100, 20);
    window.show();
    // c is chosen first, so the later choices in outer can prove they leave the inner frame's
    // choice alone.
    c.select();
    a.select();
    // b replaces a because both sit directly in outer. c is untouched because it sits one
    // container deeper.
    b.select();
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    EXPECT_TRUE(c.isChecked());
    EXPECT_FALSE(d.isChecked());
    // A real mouse click on the checked b must not toggle it off, unlike a check box.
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
    // The click lands at x 90 of a 100-pixel-wide option with no caption, well away from its left
    // edge.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(90, 10));
    EXPECT_TRUE(option.isChecked());
}

TEST(TextBoxTest, TheKeyHandlerSeesEachCharacterFirst)
{
    // The handler may pass a character on, type another in its place, or swallow it; Enter comes as 13.
    QWidget window;
    platform::TextBox box(&window);
    std::vector<int> seen;
    // The handler gets the character code by reference. Writing another code replaces the
    // character, and writing 0 drops it. Traced for "axz B": a stays, x becomes y, z is dropped,
    // the space and B stay, giving "ay B".
    box.onKeyPress = [&](std::int16_t& KeyAscii) {
        seen.push_back(KeyAscii);
        if (KeyAscii == 'x')
            KeyAscii = 'y';
        else if (KeyAscii == 13 || KeyAscii == 'z')
            KeyAscii = 0;
    };
    bool entered = false;
    // Because the handler zeroes Enter's 13, returnPressed must not fire, so this flag stays
    // false.
    QObject::connect(&box, &QLineEdit::returnPressed, [&] { entered = true; });
    window.show();
    QTest::keyClicks(&box, "axz B");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), "ay B");
    // The handler records the code before changing it, so 'x' and 'z' appear here even though the
    // box got 'y' and nothing.
    EXPECT_EQ(seen, (std::vector<int>{'a', 'x', 'z', ' ', 'B', 13}));
    EXPECT_FALSE(entered);
    // Backspace removes the last character of "ay B", leaving "ay ".
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "ay ") << "editing keys work the box without the handler";
}

// One paste scenario: the box's text and cursor beforehand, the clipboard text, and the full box
// text and cursor expected afterwards.
struct IncomingText {
    const char* name;
    QString before; // in the box, the cursor after its first `cursor` units
    int cursor;
    QString pasted;
    // kept is the whole text of the box after the paste, not just the inserted part.
    QString kept;
    int keptCursor;
};

// gtest prints a parameter through this overload, so a failure names the case instead of dumping
// the struct's bytes.
void PrintTo(const IncomingText& incoming, std::ostream* out)
{
    *out << incoming.name;
}

class TextBoxPasteTest : public ::testing::TestWithParam<IncomingText> {};

TEST_P(TextBoxPasteTest, KeepsThePastedTextUpToItsFirstLineBreakWithoutControlCharacters)
{
    // What stood after the cursor stays; the cursor ends after what was kept of the pasted text.
    const IncomingText& c = GetParam();
    QWidget window;
    platform::TextBox box(&window);
    window.show();
    box.setText(c.before);
    // The cursor is placed before pasting, so the paste inserts at that unit offset.
    box.setCursorPosition(c.cursor);
    // The system clipboard is shared by the whole process, so each case overwrites it before
    // pressing Ctrl+V.
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), c.kept);
    EXPECT_EQ(box.cursorPosition(), c.keptCursor);
}

// Example, IntoTheMiddle: "Kim Lee" with the cursor at 3 sits after "Kim". " Ann\nBob" is cut at
// \n to " Ann", which gives "Kim Ann Lee" with the cursor at 3 + 4 = 7. Cursor counts are UTF-16
// units, so in HalvesOfPairs the emoji counts 2 (3 + 2 = 5) while the lone surrogates at both ends
// are dropped. In ScriptsAndMarks the combining mark, the direction mark and the non-Latin letters
// are all kept, and the last character again counts 2, giving 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBoxPasteTest,
    ::testing::Values(
        IncomingText{"LineFeed", "", 0, QStringLiteral("Ann\nLee"), QStringLiteral("Ann"), 3},
        IncomingText{"CarriageReturnLineFeed", "", 0, QStringLiteral("Ann\r\nLee\r\n"), QStringLiteral("Ann"),
                     3},
        IncomingText{"CarriageReturn", "", 0, QStringLiteral("Ann\rLee"), QStringLiteral("Ann"), 3},
        IncomingText{"LineSeparator", "", 0, QStringLiteral("Ann\u2028Lee"), QStringLiteral("Ann"), 3},
        IncomingText{"ParagraphSeparator", "", 0, QStringLiteral("Ann\u2029Lee"), QStringLiteral("Ann"), 3},
        IncomingText{"IntoTheMiddle", "Kim Lee", 3, QStringLiteral(" Ann\nBob"),
                     QStringLiteral("Kim Ann Lee"), 7},
        IncomingText{"BreakFirst", "Kim", 3, QStringLiteral("\nAnn"), QStringLiteral("Kim"), 3},
        IncomingText{"ControlCharacters", "Kim", 0, QStringLiteral("\tA\u0001n\u001Bn\u007F\u0085\u009F "),
                     QStringLiteral("Ann Kim"), 4},
        IncomingText{"HalvesOfPairs", "", 0, QChar(0xDE00) + QStringLiteral("Ann\U0001F600") + QChar(0xD83D),
                     QStringLiteral("Ann\U0001F600"), 5},
        IncomingText{"ScriptsAndMarks", "", 0,
                     QStringLiteral("Zoe\u0308 \u200F\u05E9\u05E8\u05D4 \U0001D400"),
                     QStringLiteral("Zoe\u0308 \u200F\u05E9\u05E8\u05D4 \U0001D400"), 12}),
    [](const auto& named) { return std::string(named.param.name); });

// A way of getting text into the box. put receives the box and the raw text, so every path can be
// checked against the same input.
struct WayIn {
    const char* name;
    std::function<void(platform::TextBox&, const QString&)> put;
};

void PrintTo(const WayIn& way, std::ostream* out)
{
    *out << way.name;
}

class TextBoxWayInTest : public ::testing::TestWithParam<WayIn> {};

TEST_P(TextBoxWayInTest, KeepsTheFirstLineWithoutControlCharacters)
{
    QWidget window;
    platform::TextBox box(&window);
    window.show();
    GetParam().put(box, QStringLiteral("A\u0007nn\r\nLee\n"));
    EXPECT_EQ(box.text(), "Ann");
}

// The same filtering must hold on every entry path: clipboard paste, insert(), setText(), an
// input-method commit and a drag-and-drop.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, TextBoxWayInTest,
    ::testing::Values(
        WayIn{"Paste",
              [](platform::TextBox& box, const QString& text) {
                  QGuiApplication::clipboard()->setText(text);
                  box.paste();
              }},
        WayIn{"Insert", [](platform::TextBox& box, const QString& text) { box.insert(text); }},
        WayIn{"SetText", [](platform::TextBox& box, const QString& text) { box.setText(text); }},
        WayIn{"InputMethod",
              [](platform::TextBox& box, const QString& text) {
                  // A commit string delivers the text as finished input from an input method, not
                  // as key events, so the key handler is not the path under test.
                  QInputMethodEvent commit;
                  commit.setCommitString(text);
                  QCoreApplication::sendEvent(&box, &commit);
              }},
        WayIn{"Drop",
              [](platform::TextBox& box, const QString& text) {
                  QMimeData data;
                  data.setText(text);
                  // A drag-enter event is sent before the drop, as in a real drag, so the box sees
                  // the drag arrive before the text is dropped.
                  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                  QCoreApplication::sendEvent(&box, &enter);
                  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                  QCoreApplication::sendEvent(&box, &drop);
              }}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
