#include "url.h"

#include <QApplication>
#include <QCursor>

#include <cerrno>

namespace url {
namespace {

enum class ScreenPointer { Default, Hourglass };

/// The screen's mouse pointer for all of the program's windows. It is one
/// setting, not a stack: the default takes back every override.
void setScreenPointer(ScreenPointer pointer)
{
    if (pointer == ScreenPointer::Hourglass) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

void ExecuteLink(const platform::Services& services, QString sLink)
{
    setScreenPointer(ScreenPointer::Hourglass);
    // The desktop reports only success or failure; errno, read right after
    // the call, is the closest thing to the reason it gives.
    errno = 0;
    const bool opened = services.link.open(sLink);
    const int lastError = errno;
    if (!opened) {
        setScreenPointer(ScreenPointer::Default);
        const QString lineBreak = QStringLiteral("\r\n");
        services.messages.show(QStringLiteral("error Opening Link to ") + sLink + lineBreak + lineBreak +
                                   QString::number(lastError),
                               QStringLiteral("ExecuteLink"), platform::MessageBoxStyle::Ok);
    }
    setScreenPointer(ScreenPointer::Default);
}

} // namespace url
