/*
 * Builds a filled, raised two-pixel panel with a centred caption in the given colours.
 */
#include "panel.h"

namespace platform {

Panel::Panel(QWidget* parent, QColor text, QColor back) : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    // The raised frame draws its bevel with the Light and Dark roles.
    p.setColor(QPalette::Light, back.lighter(160));
    p.setColor(QPalette::Dark, back.darker(200));
    setPalette(p);
}

} // namespace platform
