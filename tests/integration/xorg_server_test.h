#pragma once

// A test that runs against a fresh Xorg dummy server of its own.

#include "support/xorg_dummy.h"

#include <QSize>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

/// The mode the server starts in, which the game must give back.
inline const QSize startMode{1024, 768};

class XorgServerTest : public ::testing::Test {
protected:
    explicit XorgServerTest(int dotsPerInch = 96) : m_dotsPerInch(dotsPerInch) {}

    /// Starts the server; skips the test on a machine that cannot run one.
    void SetUp() override
    {
        if (const std::optional<QString> missing = testing_support::XorgDummy::missingPart())
            GTEST_SKIP() << "No X server to test on: " << missing->toStdString();
        server.emplace(m_dotsPerInch);
        // Root (as on CI) can always start Xorg; a developer's account may lack the rights.
        if (!server->running() && ::geteuid() != 0)
            GTEST_SKIP() << "Xorg does not start without root rights here: "
                         << server->startFailure().toStdString();
        ASSERT_TRUE(server->running()) << server->startFailure().toStdString();
        ASSERT_EQ(server->currentMode(), startMode);
    }

    std::optional<testing_support::XorgDummy> server;

private:
    int m_dotsPerInch;
};
