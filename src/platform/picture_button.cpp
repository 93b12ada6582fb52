#include "picture_button.h"

#include "literal_text.h"

#include <QKeyEvent>
#include <QPainter>

namespace platform {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    // Buttons can hold the focus but are never reached with the tab key.
    setFocusPolicy(Qt::ClickFocus);
}

void PictureButton::setFace(const QPixmap& face)
{
    m_face = face;
    update();
}

void PictureButton::setFaceVeiledWhenDisabled(bool veiled)
{
    m_faceVeiledWhenDisabled = veiled;
    update();
}

void PictureButton::setPlainText(const QString& text)
{
    setText(literalButtonText(text));
}

bool PictureButton::showsVeil() const
{
    // Only the button's own Enabled = False counts: a window disabled under a
    // secondary window takes no input but keeps its look.
    return m_faceVeiledWhenDisabled && testAttribute(Qt::WA_ForceDisabled);
}

QSize PictureButton::sizeHint() const
{
    return m_face.isNull() ? QSize(40, 40) : m_face.size();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    const bool sunken = isDown();

    // The face fills the button: the plates carry their own edge, and a face a
    // pixel or two larger or smaller than its button is scaled to it.
    painter.fillRect(area, QColor(192, 192, 192));
    if (!m_face.isNull())
        painter.drawPixmap(area.adjusted(sunken ? 1 : 0, sunken ? 1 : 0, sunken ? 1 : 0, sunken ? 1 : 0),
                           m_face);
    if (!text().trimmed().isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        // The text is read as the button's shortcut reads it: "&&" shows one "&".
        painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (showsVeil())
        painter.fillRect(area, QColor(200, 200, 200, 150));

    // A one-pixel bevel: raised at rest, sunken while pressed.
    const QColor light(255, 255, 255, 200);
    const QColor dark(64, 64, 64, 220);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace platform
