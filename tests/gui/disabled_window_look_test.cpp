// A window disabled under a secondary window takes no input but paints exactly
// as it does enabled; only the controls the game itself disables look so.

#include "cabinet_fixture.h"

#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"

#include <QAction>
#include <QMenuBar>

#include <algorithm>
#include <functional>

namespace {

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// How many pixels differ between two pictures of one size; all of them when the sizes differ.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

/// A few parts of the cabinet, by their names.
struct CabinetPart {
    const char* name;
    const char* control;
};

const CabinetPart cabinetParts[] = {
    {"reel window 1", "Picture1"},
    {"reel window 4", "Picture4"},
    {"badge l(1)", "l(1)"},
    {"badge l(12)", "l(12)"},
    {"button payline(1)", "payline(1)"},
    {"button play(6)", "play(6)"},
    {"button COINSIN", "COINSIN"},
    {"button doublebutton, disabled by the game", "doublebutton"},
};

/// The ways the main window comes to be disabled under another window.
struct Disabling {
    const char* name;
    std::function<void(vantry&)> disable;
};

void PrintTo(const Disabling& way, std::ostream* os)
{
    *os << way.name;
}

void trigger(vantry& w, const char* menuItem)
{
    w.findChild<QAction*>(QString::fromLatin1(menuItem))->trigger();
}

const Disabling disablings[] = {
    {"Enabled = False", [](vantry& w) { w.setEnabled(false); }},
    {"the pay table open", [](vantry& w) { trigger(w, "mnuptble"); }},
    {"the about box open", [](vantry& w) { trigger(w, "mnuabout"); }},
};

class DisabledWindowLookTest : public CabinetFixture, public ::testing::WithParamInterface<Disabling> {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
    }

    QImage cabinet() const { return grabbed(surface()); }

    /// The part's pixels as the cabinet shows them.
    static QImage partOf(const QImage& cabinet, QWidget* control, QWidget* surface)
    {
        return cabinet.copy(QRect(control->mapTo(surface, QPoint(0, 0)), control->size()));
    }
};

TEST_P(DisabledWindowLookTest, PaintsAsWhenEnabled)
{
    // The reels, the badges and the buttons, then the whole cabinet, pixel for pixel.
    const QImage enabled = cabinet();
    GetParam().disable(*window);
    ASSERT_FALSE(window->isEnabled());
    const QImage disabled = cabinet();

    for (const CabinetPart& part : cabinetParts) {
        QWidget* control = find<QWidget>(QString::fromLatin1(part.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(differingPixels(partOf(disabled, control, surface()), partOf(enabled, control, surface())),
                  0)
            << part.name;
    }
    EXPECT_EQ(differingPixels(disabled, enabled), 0) << "the whole cabinet";
}

TEST_P(DisabledWindowLookTest, MenuBarKeepsItsLook)
{
    // The menu bar takes no clicks while the window is disabled, but is not greyed.
    const QImage enabled = grabbed(window->menuBar());
    GetParam().disable(*window);
    EXPECT_EQ(differingPixels(grabbed(window->menuBar()), enabled), 0);
}

INSTANTIATE_TEST_SUITE_P(Cabinet, DisabledWindowLookTest, ::testing::ValuesIn(disablings));

using GameDisabledLookTest = CabinetFixture;

TEST_F(GameDisabledLookTest, ButtonsTheGameDisablesStayVeiledInADisabledWindow)
{
    // The game's own Enabled = False still shows, whether the window is enabled or not.
    startGame();
    platform::PictureButton* bet = play(1);
    const QImage ready = grabbed(bet);
    bet->setEnabled(false);
    const QImage veiled = grabbed(bet);
    EXPECT_GT(differingPixels(veiled, ready), 0);

    window->setEnabled(false);
    EXPECT_EQ(differingPixels(grabbed(bet), veiled), 0);
    bet->setEnabled(true);
    EXPECT_EQ(differingPixels(grabbed(bet), ready), 0);
}

TEST_F(GameDisabledLookTest, HistoryRowButtonsAreInertButReadable)
{
    // The past-history buttons are never enabled, yet each shows its suit as clearly as an enabled
    // button would; they still take no click.
    startGame();
    for (int i = 1; i <= 5; ++i) {
        platform::PictureButton* history = historypic(i);
        EXPECT_FALSE(history->isEnabled()) << i;
        history->setFace(window->gamblePanel().imagelistcards().picture(5 + i % 4 + 1));
        platform::PictureButton probe(nullptr);
        probe.resize(history->size());
        probe.setFace(window->gamblePanel().imagelistcards().picture(5 + i % 4 + 1));
        EXPECT_EQ(differingPixels(grabbed(history), grabbed(&probe)), 0) << i;
    }
    int clicks = 0;
    QObject::connect(historypic(1), &QAbstractButton::clicked, [&] { ++clicks; });
    pictureBox("pandouble")->show();
    historypic(1)->show();
    click(historypic(1));
    EXPECT_EQ(clicks, 0);
}

} // namespace
