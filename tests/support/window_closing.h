#pragma once

// A secondary window's closing as the desktop and the event loop bring it about.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

/// The close box: the window system asks the window to close, with a close event of its own that the
/// window passes on to its widget.
inline void pressCloseBox(QWidget& window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    // Straight to notify: sending would mark the event as the program's own.
    QCoreApplication::instance()->notify(window.windowHandle(), &close);
}

/// Deletes the windows that closed, as the event loop does between handlers.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
