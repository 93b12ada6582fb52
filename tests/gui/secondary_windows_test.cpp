// The about box and the pay-table window, opened from the menus.

#include "cabinet_fixture.h"
#include "spin_stops.h"
#include "support/window_closing.h"

#include "asset_paths.h"
#include "platform/interval_timer.h"
#include "platform/panel.h"
#include "platform/picture_box.h"
#include "platform/qt_message_boxes.h"
#include "platform/twips.h"
#include "windows/about_settings.h"
#include "windows/aboutvantry.h"
#include "windows/url.h"
#include "windows/vantrypays.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

using platform::pixels;

/// Counts the close events a window receives.
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QObject* watched) : QObject(watched) { watched->installEventFilter(this); }
    int closings = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closings;
        return false;
    }
};

class SecondaryWindowsTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        mod.ClickSound = QByteArray("click");
        fakes.sound.played.clear();
    }

    vantrypays* pays() const { return window->menus().payTable(); }
    aboutvantry* about() const { return window->menus().aboutBox(); }
};

TEST_F(SecondaryWindowsTest, PaytableOpensAtTheCornerOverTheDisabledCabinet)
{
    // The Paytable menu clicks, hides the no-credit panel, disables the cabinet and shows the table at (0,
    // 0).
    panel("pannomoney")->show();
    menuItem("mnuptble")->trigger();
    ASSERT_NE(pays(), nullptr);
    EXPECT_TRUE(pays()->isVisible());
    EXPECT_EQ(takePlayedSounds(), std::vector<QByteArray>{"click"});
    EXPECT_FALSE(panel("pannomoney")->isVisible());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(pays()->windowTitle(), "VANTRY PAYTABLE");
    EXPECT_EQ(pays()->size(), QSize(498, 373));
    EXPECT_EQ(pays()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_FALSE(pays()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(pays()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(pays()->btnunloadpays->text(), "Close Paytable");
    EXPECT_EQ(pays()->btnunloadpays->geometry(), platform::pixelRect(4500, 5295, 2475, 315));
    EXPECT_TRUE(pays()->btnunloadpays->isEnabled());
}

TEST_F(SecondaryWindowsTest, PaytablePictureStaysUnscaledWhenTheWindowIsResized)
{
    // The picture is drawn from the top-left corner at its own size; a larger window shows the background
    // beyond it.
    menuItem("mnuptble")->trigger();
    pays()->resize(600, 450);
    const QImage shown = pays()->grab().toImage();
    const QImage picture = QPixmap(assets::payTable()).toImage().convertToFormat(shown.format());
    EXPECT_EQ(shown.copy(0, 0, 400, 300), picture.copy(0, 0, 400, 300));
    EXPECT_EQ(shown.pixelColor(590, 440), pays()->palette().color(QPalette::Base));
    EXPECT_EQ(pays()->btnunloadpays->geometry(), platform::pixelRect(4500, 5295, 2475, 315));
}

TEST_F(SecondaryWindowsTest, CaptionsHaveTheirColoursAndFonts)
{
    // Each caption's colour, typeface, size and weight as the windows' layout gives them.
    menuItem("mnuptble")->trigger();
    menuItem("mnuabout")->trigger();
    struct Caption {
        QWidget* control;
        QPalette::ColorRole role;
        QColor colour;
        const char* family;
        double points;
    };
    const Caption captions[] = {
        {pays()->btnunloadpays, QPalette::ButtonText, QColor(0, 0, 255), "Comic Sans MS", 9.75},
        {about()->Label2, QPalette::WindowText, QColor(0, 0, 255), "MS Sans Serif", 9.75},
        {about()->cmdwendamarslots, QPalette::ButtonText, QColor(255, 0, 0), "Times New Roman", 14.25},
    };
    for (const Caption& caption : captions) {
        SCOPED_TRACE(caption.control->objectName().toStdString());
        EXPECT_EQ(caption.control->palette().color(caption.role), caption.colour);
        EXPECT_EQ(caption.control->font().family(), caption.family);
        EXPECT_EQ(caption.control->font().pointSizeF(), caption.points);
        EXPECT_TRUE(caption.control->font().bold());
    }
    EXPECT_EQ(about()->lblTitle->palette().color(QPalette::WindowText), QColor(Qt::black));
}

/// A secondary window, the menu that opens it, and one way of closing it.
struct CloseCase {
    const char* name;
    const char* menu; // the menu item's name
    QWidget* (*opened)(const vantry&);
    std::function<void(QWidget&)> close;
};

QWidget* openedPays(const vantry& window)
{
    return window.menus().payTable();
}
QWidget* openedAbout(const vantry& window)
{
    return window.menus().aboutBox();
}

class ClosingTest : public SecondaryWindowsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTest, ClosingEnablesTheCabinetAndUnloadsTheWindow)
{
    // Every way of closing closes the window once, silently, gives the cabinet back and unloads the window.
    const CloseCase& c = GetParam();
    menuItem(c.menu)->trigger();
    takePlayedSounds();
    QPointer<QWidget> opened = c.opened(*window);
    ASSERT_FALSE(opened.isNull());
    auto* counter = new CloseCounter(opened);
    c.close(*opened);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(opened->isVisible());
    EXPECT_EQ(counter->closings, 1);
    EXPECT_TRUE(takePlayedSounds().empty());
    runDeferredDeletes();
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(c.opened(*window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ClosingTest,
    ::testing::Values(CloseCase{"PaytableButton", "mnuptble", openedPays,
                                [](QWidget& w) {
                                    QTest::mouseClick(static_cast<vantrypays&>(w).btnunloadpays,
                                                      Qt::LeftButton);
                                }},
                      CloseCase{"PaytableCloseBox", "mnuptble", openedPays, pressCloseBox},
                      CloseCase{"AboutOk", "mnuabout", openedAbout,
                                [](QWidget& w) {
                                    QTest::mouseClick(static_cast<aboutvantry&>(w).cmdOK, Qt::LeftButton);
                                }},
                      CloseCase{"AboutEnter", "mnuabout", openedAbout,
                                [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); }},
                      CloseCase{"AboutEsc", "mnuabout", openedAbout,
                                [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
                      CloseCase{"AboutCloseBox", "mnuabout", openedAbout, pressCloseBox}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SecondaryWindowsTest, PaytableReopensFreshAtTheCorner)
{
    // After a close the next opening creates the window again, back at the corner and at its size.
    menuItem("mnuptble")->trigger();
    QPointer<vantrypays> first = pays();
    first->move(200, 150);
    first->resize(300, 200);
    QTest::mouseClick(first->btnunloadpays, Qt::LeftButton);
    runDeferredDeletes();
    menuItem("mnuptble")->trigger();
    ASSERT_NE(pays(), nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(pays()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(pays()->size(), QSize(498, 373));
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(SecondaryWindowsTest, PaytableIsNotMovedWhileItIsMinimised)
{
    // The table's placement reads its own window state: minimised it stays where it is, normal it goes to the
    // corner.
    menuItem("mnuptble")->trigger();
    pays()->move(120, 80);
    pays()->showMinimized();
    pays()->CenterForm(*pays());
    EXPECT_EQ(pays()->pos(), QPoint(120, 80));
    pays()->showNormal();
    pays()->CenterForm(*pays());
    EXPECT_EQ(pays()->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(SecondaryWindowsTest, AboutBoxOpensAtTheCornerWithItsTitle)
{
    // The about menu clicks, disables the cabinet and shows the box at (0, 0), cut to its opening height.
    menuItem("mnuabout")->trigger();
    ASSERT_NE(about(), nullptr);
    EXPECT_TRUE(about()->isVisible());
    EXPECT_EQ(takePlayedSounds(), std::vector<QByteArray>{"click"});
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(about()->windowTitle(), "About Vantry");
    EXPECT_EQ(about()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(about()->frameGeometry().height(), pixels(1815));
    EXPECT_EQ(about()->width(), pixels(5730));
    EXPECT_EQ(about()->minimumSize(), about()->maximumSize()) << "the box cannot be resized";
    EXPECT_TRUE(about()->lblTitle->isVisible());
    EXPECT_EQ(about()->lblTitle->text(), QString::fromUtf8(about_settings::AboutText));
    EXPECT_EQ(about()->Label2->text(), "See More Slots At :-");
    EXPECT_EQ(about()->cmdwendamarslots->text(), "Wendamar_Slots");
    // The web-site button must show in the cut-down box, and the two rules lie below it.
    const QRect visible = about()->rect();
    EXPECT_TRUE(visible.contains(about()->cmdwendamarslots->geometry()));
    EXPECT_TRUE(visible.contains(about()->cmdOK->geometry()));
    EXPECT_LT(visible.bottom(), pixels(2445));
}

TEST_F(SecondaryWindowsTest, AboutBoxIsNotMovedWhileTheCabinetIsMinimised)
{
    // The about box's placement reads the cabinet's window state: with the cabinet minimised it leaves the
    // box where it is.
    menuItem("mnuabout")->trigger();
    about()->move(120, 80);
    window->showMinimized();
    about()->centreform(*about());
    EXPECT_EQ(about()->pos(), QPoint(120, 80));
    window->showNormal();
    about()->centreform(*about());
    EXPECT_EQ(about()->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(SecondaryWindowsTest, EachOpeningOfTheAboutBoxLoadsItAfresh)
{
    // Closing unloads the box, so the next opening runs its load handler again on a new box.
    menuItem("mnuabout")->trigger();
    QPointer<aboutvantry> first = about();
    first->setWindowTitle(QStringLiteral("stale"));
    first->move(50, 60);
    QTest::mouseClick(first->cmdOK, Qt::LeftButton);
    runDeferredDeletes();
    ASSERT_TRUE(first.isNull());

    menuItem("mnuabout")->trigger();
    ASSERT_NE(about(), nullptr);
    EXPECT_EQ(about()->windowTitle(), "About Vantry");
    EXPECT_EQ(about()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_FALSE(window->isEnabled());
}

struct MenuCase {
    const char* name;
    const char* menu; // the menu item's name
};

class MenuGateTest : public SecondaryWindowsTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    void choose() { menuItem(GetParam().menu)->trigger(); }
    bool anyWindowOpen() const { return window->menus().payTable() || window->menus().aboutBox(); }
};

TEST_P(MenuGateTest, NothingHappensDuringAFreeSpinSeries)
{
    // In a series the menu does nothing at all: no click, no window, the cabinet stays enabled and the panel
    // as it was.
    fields().FreeSpinsAwarded = 10;
    panel("pannomoney")->show();
    choose();
    EXPECT_FALSE(anyWindowOpen());
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(panel("pannomoney")->isVisible());
}

TEST_P(MenuGateTest, OpensWhileTheGambleIsOpenAndTheGambleGoesOnAfter)
{
    // With the gamble panel open the window opens all the same; the panel is still there when it closes.
    pictureBox("pandouble")->show();
    choose();
    ASSERT_TRUE(anyWindowOpen());
    EXPECT_FALSE(window->isEnabled());
    QWidget* opened = window->menus().payTable() ? static_cast<QWidget*>(window->menus().payTable())
                                                 : window->menus().aboutBox();
    pressCloseBox(*opened);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(pictureBox("pandouble")->isVisible());
}

TEST_P(MenuGateTest, ThePresentationGoesOnUnderTheWindow)
{
    // After a winning spin the payline presentation keeps ticking while the window is open.
    mod.bank = 1000;
    spin(1, stops::NinePairs);
    ASSERT_TRUE(timer("Timer1")->isEnabled());
    choose();
    ASSERT_FALSE(window->isEnabled());
    EXPECT_TRUE(timer("Timer1")->isEnabled());
    const std::int16_t tick = fields().LineTick;
    advance(200);
    EXPECT_NE(fields().LineTick, tick);
}

TEST_P(MenuGateTest, AMenuChosenDuringASpinWaitsForTheSpinToEnd)
{
    // A menu chosen while the reels run opens its window only once the spin is over.
    mod.bank = 1000;
    std::optional<bool> openDuringSpin;
    fakes.events.onSleep = [&](int) {
        if (!openDuringSpin) {
            choose();
            openDuringSpin = anyWindowOpen();
        }
    };
    spin(1, stops::NoWin);
    fakes.events.onSleep = nullptr;
    runEventLoopOnce();
    ASSERT_TRUE(openDuringSpin.has_value());
    EXPECT_FALSE(*openDuringSpin);
    EXPECT_TRUE(anyWindowOpen());
    EXPECT_FALSE(window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(AboutAndPaytable, MenuGateTest,
                         ::testing::Values(MenuCase{"About", "mnuabout"}, MenuCase{"Paytable", "mnuptble"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SecondaryWindowsTest, TheWebSiteButtonOpensTheMakersSiteAndKeepsTheBoxOpen)
{
    // Each press asks the desktop to open the maker's address, with the hourglass showing meanwhile; nothing
    // else changes.
    menuItem("mnuabout")->trigger();
    std::vector<std::optional<Qt::CursorShape>> pointerWhileOpening;
    fakes.link.onOpen = [&](const QString&) {
        const QCursor* pointer = QApplication::overrideCursor();
        pointerWhileOpening.push_back(pointer ? std::optional(pointer->shape()) : std::nullopt);
    };
    QTest::mouseClick(about()->cmdwendamarslots, Qt::LeftButton);
    QTest::mouseClick(about()->cmdwendamarslots, Qt::LeftButton);
    EXPECT_EQ(fakes.link.opened,
              (std::vector<QString>(2, QString::fromUtf8(about_settings::MakerSiteAddress))));
    EXPECT_TRUE(QString::fromUtf8(about_settings::MakerSiteAddress).startsWith(QLatin1String("https://")));
    EXPECT_EQ(pointerWhileOpening, (std::vector<std::optional<Qt::CursorShape>>(2, Qt::WaitCursor)));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(about()->isVisible());
    EXPECT_FALSE(window->isEnabled());
}

TEST_F(SecondaryWindowsTest, ALinkTheDesktopCannotOpenIsReportedWithTheDefaultPointer)
{
    // A failed opening shows the link and the platform's error code, with the pointer already back to the
    // default.
    menuItem("mnuabout")->trigger();
    fakes.link.fail = true;
    fakes.link.failureCode = 2;
    std::optional<const QCursor*> pointerAtMessage;
    fakes.messages.onShow = [&](const testing_support::ShownMessage&) {
        pointerAtMessage = QApplication::overrideCursor();
    };
    QTest::mouseClick(about()->cmdwendamarslots, Qt::LeftButton);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const QString address = QString::fromUtf8(about_settings::MakerSiteAddress);
    EXPECT_EQ(fakes.messages.shown[0].prompt, "error Opening Link to " + address + "\r\n\r\n2");
    EXPECT_EQ(fakes.messages.shown[0].title, "ExecuteLink");
    EXPECT_EQ(fakes.messages.shown[0].style, platform::MessageBoxStyle::Ok);
    ASSERT_TRUE(pointerAtMessage.has_value());
    EXPECT_EQ(*pointerAtMessage, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(about()->isVisible());
}

TEST_F(SecondaryWindowsTest, TheLinkFailureShowsOneEmptyLineBetweenTheLinkAndTheCode)
{
    // The desktop's own message box, read while it is open: the prompt's two line breaks leave one empty
    // line.
    platform::QtMessageBoxes desktopBoxes;
    const platform::Services services{fakes.random,     fakes.events, desktopBoxes,
                                      fakes.settings,   fakes.sound,  fakes.display,
                                      fakes.programEnd, fakes.link,   fakes.timers};
    fakes.link.fail = true;
    fakes.link.failureCode = 2;
    QString shownText;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        shownText = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    url::ExecuteLink(services, QStringLiteral("https://vesk.example.org/slots"));
    EXPECT_EQ(shownText, QStringLiteral("error Opening Link to https://vesk.example.org/slots\n\n2"));
}

TEST_F(SecondaryWindowsTest, WindowsStillOpenGoWithTheMainWindow)
{
    // A window left open when the main window ends is deleted with it, not leaked.
    menuItem("mnuptble")->trigger();
    menuItem("mnuabout")->trigger();
    const QPointer<vantrypays> pays = window->menus().payTable();
    const QPointer<aboutvantry> box = window->menus().aboutBox();
    ASSERT_FALSE(pays.isNull());
    ASSERT_FALSE(box.isNull());
    window.reset();
    EXPECT_TRUE(pays.isNull());
    EXPECT_TRUE(box.isNull());
}

} // namespace
