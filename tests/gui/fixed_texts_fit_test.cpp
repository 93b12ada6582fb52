// Every fixed text of every window (captions, headings, button faces,
// labels that show no player data or amount) fits its control in the font
// the control really has, substitute fonts included.

#include "cabinet_fixture.h"

#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_button.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "windows/aboutvantry.h"
#include "windows/frmvantryoptions.h"
#include "windows/vantrypays.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using testing_support::ScriptedRandom;

/// The room a control leaves for its text, in pixels, and whether the control wraps its text.
struct TextRoom {
    QSize size;
    bool wraps = false;
};

/// A label draws inside its frame and its margin, and beside a frame keeps an indent.
TextRoom labelRoom(const QLabel& label)
{
    const int m = label.margin();
    QSize size = label.contentsRect().adjusted(m, m, -m, -m).size();
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        size.rwidth() -= indent;
    return {size, label.wordWrap()};
}

TextRoom roomOf(const QWidget& control)
{
    QStyle* style = control.style();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        // The caption starts where the style puts it and keeps as much clear of the right edge.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return {QSize(frame->width() - 2 * caption.left(), caption.height())};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        // Beside the indicator.
        QStyleOptionButton button;
        button.initFrom(option);
        button.text = option->text();
        return {style->subElementRect(QStyle::SE_RadioButtonContents, &button, option).size()};
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton button;
        button.initFrom(push);
        button.text = push->text();
        return {style->subElementRect(QStyle::SE_PushButtonContents, &button, push).size()};
    }
    if (qobject_cast<const platform::PictureButton*>(&control))
        return {control.size() - QSize(2, 2)}; // inside the one-pixel bevel
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelRoom(*label);
    ADD_FAILURE() << "no text room known for " << control.objectName().toStdString();
    return {};
}

QString textOf(const QWidget& control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

/// Whether the control's text fits the room the control leaves for it, in the font the control really has:
/// each line across its width; for a word-wrapped label each word across its width and all its lines
/// within `wrappedHeight`.
::testing::AssertionResult fitsItsControl(const QWidget* control, int wrappedHeight = 0)
{
    if (!control)
        return ::testing::AssertionFailure() << "no such control";
    const QString text = textOf(*control);
    const TextRoom room = roomOf(*control);
    const QFontMetrics metrics(control->font());
    const auto failure = [&](const QString& part, const char* what, int needed, int available) {
        return ::testing::AssertionFailure()
               << control->objectName().toStdString() << ": \"" << part.toStdString() << "\" needs " << needed
               << " px of " << what << ", has " << available;
    };
    const QStringList pieces =
        room.wraps ? text.split(QLatin1Char(' '), Qt::SkipEmptyParts) : text.split(QLatin1Char('\n'));
    for (const QString& piece : pieces) {
        const int needed = metrics.horizontalAdvance(piece);
        if (needed > room.size.width())
            return failure(piece, "width", needed, room.size.width());
    }
    if (room.wraps) {
        const int needed =
            metrics.boundingRect(QRect(0, 0, room.size.width(), INT_MAX), Qt::TextWordWrap, text).height();
        if (needed > wrappedHeight)
            return failure(text, "height", needed, wrappedHeight);
    }
    return ::testing::AssertionSuccess();
}

class FixedTextsFitTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        // Slot 1 holds no name: the slots read "Vacant" and the delete button only its own words.
        fakes.settings.set(QStringLiteral("player1"), QStringLiteral("winroll"), QStringLiteral("1"));
        startGame();
    }

    frmvantryoptions& openOptions()
    {
        menuItem("mnuplayer")->trigger();
        return *window->menus().optionsWindow();
    }

    /// Expects each named control of `parent` to fit its text.
    static void expectFit(const QWidget& parent, const std::vector<QString>& names)
    {
        for (const QString& name : names)
            EXPECT_TRUE(fitsItsControl(parent.findChild<QWidget*>(name))) << name.toStdString();
    }
};

TEST_F(FixedTextsFitTest, CabinetCaptionsFit)
{
    // The no-credit panel, the gamble panel's history heading, and the words of a lost bet.
    expectFit(*window, {QStringLiteral("pannomoney"), QStringLiteral("Lblpasthistory")});

    mod.bank = 10000;
    window->fields().SpinWin = 150;
    pictureButton("doublebutton")->setEnabled(true);
    click(pictureButton("doublebutton"));
    fakes.random.push({ScriptedRandom::forWhole(2, 4)}); // Clubs: black
    click(pictureButton("betred"));
    ASSERT_EQ(label("risklab")->caption().toStdString(), "No Win  ");
    EXPECT_TRUE(fitsItsControl(label("risklab")));
}

TEST_F(FixedTextsFitTest, OptionsWindowCaptionsFit)
{
    // The frames, headings, buttons and options, with every slot vacant.
    frmvantryoptions& w = openOptions();
    expectFit(w, {QStringLiteral("Framemain"), QStringLiteral("Framecounter"), QStringLiteral("Frame1"),
                  QStringLiteral("Framespeed"), QStringLiteral("lblplayername"),
                  QStringLiteral("btnokplayer"), QStringLiteral("Btndeletedetails"),
                  QStringLiteral("SSOption1"), QStringLiteral("SSOption2"), QStringLiteral("fastslow")});
    for (int i = 1; i <= 6; ++i) {
        ASSERT_EQ(w.machine(i)->caption().toStdString(), "Vacant");
        EXPECT_TRUE(fitsItsControl(w.machine(i)));
    }
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(fitsItsControl(w.setspeed(i)));
    // The note wraps within the width it was given, on the lines its design height holds.
    EXPECT_TRUE(fitsItsControl(w.Label5, platform::pixels(780)));
}

TEST_F(FixedTextsFitTest, OptionsWindowSettingTextsFit)
{
    // The win-counter and speed texts, each as its option writes it.
    frmvantryoptions& w = openOptions();
    QTest::mouseClick(w.wincounter(2), Qt::LeftButton);
    EXPECT_TRUE(fitsItsControl(w.wincounter(2)));
    QTest::mouseClick(w.wincounter(1), Qt::LeftButton);
    EXPECT_TRUE(fitsItsControl(w.wincounter(1)));
    for (int i = 0; i <= 4; ++i) {
        QTest::mouseClick(w.setspeed(i), Qt::LeftButton);
        ASSERT_TRUE(w.speedlab->caption().endsWith(QString::number(i + 1)));
        EXPECT_TRUE(fitsItsControl(w.speedlab));
    }
}

TEST_F(FixedTextsFitTest, NameEntryControlsUseTheWindowsRegularFont)
{
    // The heading, the name box and the current player's label take the window's own font, not the bold of
    // the frame they stand in.
    frmvantryoptions& w = openOptions();
    for (QWidget* control : std::initializer_list<QWidget*>{w.lblplayername, w.player1, w.lblcurrentplayer}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(control->font().bold());
        EXPECT_EQ(control->font().toString().toStdString(), w.font().toString().toStdString());
    }
}

TEST_F(FixedTextsFitTest, PayTableCaptionFits)
{
    menuItem("mnuptble")->trigger();
    EXPECT_TRUE(fitsItsControl(window->menus().payTable()->btnunloadpays));
}

TEST_F(FixedTextsFitTest, AboutBoxTextsFit)
{
    menuItem("mnuabout")->trigger();
    expectFit(*window->menus().aboutBox(), {QStringLiteral("lblTitle"), QStringLiteral("cmdOK"),
                                            QStringLiteral("Label2"), QStringLiteral("cmdwendamarslots")});
}

} // namespace
