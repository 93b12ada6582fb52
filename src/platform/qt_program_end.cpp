/*
 * Ends the program by hiding every top-level window, then posting the quit to the application's
 * event loop.
 */
#include "qt_program_end.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace platform {

void QtProgramEnd::end()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace platform
