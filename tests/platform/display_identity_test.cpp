// The identity of an X display name: every name of one display and screen gives one text, names of
// others give others, and a name that is not a display's, or could not name a file, gives none.

#include "platform/display_identity.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using platform::DisplayIdentity;

struct NamedDisplay {
    QByteArray displayName;
    /// The identity's text; none when the name gives no identity.
    std::optional<QByteArray> identity;
};
void PrintTo(const NamedDisplay& printed, std::ostream* out)
{
    *out << '"' << printed.displayName.toStdString() << '"';
}

class DisplayIdentityTest : public ::testing::TestWithParam<NamedDisplay> {};

TEST_P(DisplayIdentityTest, IsTheTextOfTheDisplayAndScreen)
{
    const std::optional<DisplayIdentity> identity = DisplayIdentity::of(GetParam().displayName);
    EXPECT_EQ(identity ? std::optional(identity->text()) : std::nullopt, GetParam().identity);
}

INSTANTIATE_TEST_SUITE_P(ThisMachine, DisplayIdentityTest,
                         ::testing::Values(NamedDisplay{":1", ":1.0"}, NamedDisplay{":1.0", ":1.0"},
                                           NamedDisplay{"unix:1", ":1.0"}, NamedDisplay{"unix:1.0", ":1.0"},
                                           NamedDisplay{"unix/:1", ":1.0"}, NamedDisplay{":01.00", ":1.0"},
                                           NamedDisplay{":1.2", ":1.2"}, NamedDisplay{":0", ":0.0"},
                                           NamedDisplay{":12", ":12.0"}));

// A host other than this machine's own socket stays a display of its own, written so that it names a
// file: anything but a letter, digit, '-', '.', '_' or '~' becomes %XX, a '/' included.
INSTANTIATE_TEST_SUITE_P(
    OtherHosts, DisplayIdentityTest,
    ::testing::Values(NamedDisplay{"localhost:10", "localhost:10.0"},
                      NamedDisplay{"localhost:10.0", "localhost:10.0"},
                      NamedDisplay{"example.org:1.2", "example.org:1.2"},
                      NamedDisplay{"tcp/localhost:1", "tcp%2Flocalhost:1.0"},
                      NamedDisplay{"[::1]:0", "%5B%3A%3A1%5D:0.0"}, NamedDisplay{"host::0", "host%3A:0.0"},
                      NamedDisplay{"../../etc/passwd:0", "..%2F..%2Fetc%2Fpasswd:0.0"},
                      NamedDisplay{"a b\n%:0", "a%20b%0A%25:0.0"},
                      NamedDisplay{QByteArray(128, 'h') + ":0", QByteArray(128, 'h') + ":0.0"}));

INSTANTIATE_TEST_SUITE_P(
    NoDisplay, DisplayIdentityTest,
    ::testing::Values(NamedDisplay{"", std::nullopt}, NamedDisplay{"1", std::nullopt},
                      NamedDisplay{":", std::nullopt}, NamedDisplay{":a", std::nullopt},
                      NamedDisplay{":1.", std::nullopt}, NamedDisplay{":.0", std::nullopt},
                      NamedDisplay{":1.x", std::nullopt}, NamedDisplay{":-1", std::nullopt},
                      NamedDisplay{":+1", std::nullopt}, NamedDisplay{": 1", std::nullopt},
                      NamedDisplay{":1.0.0", std::nullopt}, NamedDisplay{":123456", std::nullopt},
                      NamedDisplay{"/tmp/.X11-unix/X1", std::nullopt},
                      // Hosts too long to name a file, as written or once their '/'s are %XX.
                      NamedDisplay{QByteArray(129, 'h') + ":0", std::nullopt},
                      NamedDisplay{QByteArray(50, '/') + ":0", std::nullopt}));

} // namespace
