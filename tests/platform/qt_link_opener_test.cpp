// The desktop's link opener: addresses go to the desktop's handler for their scheme.

#include "platform/qt_link_opener.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Stands in for the browser: the desktop hands it the addresses of its scheme.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;

public slots:
    void openAddress(const QUrl& url) { opened.push_back(url); }
};

TEST(QtLinkOpenerTest, AnAddressGoesToTheHandlerOfItsScheme)
{
    // A web address is handed to the desktop's handler for its scheme, unchanged, and reported as opened.
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openAddress");
    platform::QtLinkOpener opener;
    const bool opened = opener.open(QStringLiteral("https://vesk.example.org/slots"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_TRUE(opened);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://vesk.example.org/slots")));
}

TEST(QtLinkOpenerTest, TextWithoutASchemeIsReportedAsFailed)
{
    // Empty text and text that names no scheme are not handed to the desktop and count as failed.
    platform::QtLinkOpener opener;
    for (const char* address : {"", "not an address", "vesk.example.org/slots"})
        EXPECT_FALSE(opener.open(QString::fromLatin1(address))) << address;
}

} // namespace

#include "qt_link_opener_test.moc"
