// Drives platform::X11Display as an X11 client of the display in DISPLAY,
// for the display tests, which own the server; with a lock's path as its
// argument, the display keeps the user's mode in its display's file beside it. Reads one request a line
// from standard input and answers each with one line:
//   "dpi"       -> the logical dots per inch
//   "mode W H"  -> changeMode(W, H), then "done"
#include "platform/user_mode_file.h"
#include "platform/x11_display.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const std::optional<platform::UserModeFiles> userModeFiles =
        arguments.size() > 1 ? std::optional(platform::UserModeFiles(arguments[1])) : std::nullopt;
    platform::X11Display display =
        userModeFiles ? platform::X11Display(*userModeFiles) : platform::X11Display();
    QTextStream requests(stdin);
    QTextStream answers(stdout);
    QString line;
    while (requests.readLineInto(&line)) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("dpi")) {
            answers << display.logicalDotsPerInch() << Qt::endl;
        }
        else if (words.value(0) == QLatin1String("mode") && words.size() == 3) {
            display.changeMode(words[1].toInt(), words[2].toInt());
            answers << "done" << Qt::endl;
        }
        else {
            answers << "unknown request" << Qt::endl;
        }
    }
    return 0;
}
