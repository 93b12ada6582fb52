#pragma once

// Input posted to the event queue as the window system delivers it, so that it reaches the controls only
// when the event loop, or a pump pass inside a handler, reads the queue.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

/// A left click in the middle of `control`.
inline void postClick(QWidget& control)
{
    const QPointF at = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(at);
    QCoreApplication::postEvent(&control, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&control, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

/// The space bar pressed and released on `window`.
inline void postSpaceBar(QWidget& window)
{
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
}
