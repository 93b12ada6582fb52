#pragma once

// The real game on its own X server, with a person at the server's keyboard
// and mouse.

#include "game_on_server_test.h"
#include "server_input.h"

#include "platform/twips.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

class GameWithInputTest : public GameOnServerTest {
protected:
    void SetUp() override
    {
        GameOnServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        input.emplace(server->displayName());
        ASSERT_TRUE(input->ready()) << "the server offers no XTEST input";
    }

    /// The middle of a control of the cabinet on the screen, from its place in twips.
    QPoint onScreen(int leftTwips, int topTwips, int widthTwips, int heightTwips) const
    {
        const QRect window = input->geometry(*cabinet);
        const QPoint clientTopLeft = window.topLeft() + QPoint(0, window.height() - clientHeight);
        return clientTopLeft + platform::pixelRect(leftTwips, topTwips, widthTwips, heightTwips).center();
    }

    /// Polls until the cabinet shows something else than `before`: the spin has begun to show.
    bool changesFrom(const QImage& before)
    {
        return integration::becomes([&] {
            const QImage now = server->capture(*cabinet);
            return !now.isNull() && now != before;
        });
    }

    /// The cabinet's client area under the menu bar, in pixels.
    static constexpr int clientHeight = 442;

    std::optional<integration::ServerInput> input;
};
