#pragma once

// The real game on its own X server, with a person at the server's keyboard
// and mouse.

#include "game_on_server_test.h"
#include "server_input.h"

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

    std::optional<integration::ServerInput> input;
};
