// GoogleTest main for tests that need a QApplication: the offscreen platform
// unless the environment names another.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot pass a fixed window size on to a window
// manager and says so for every window; that is no news in a test run.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
