/*
 * Loads pictures into a vector read with indexes from 1, and draws one over another with one
 * colour left out.
 */
#include "image_list.h"

#include "checks/index_check.h"

#include <QBitmap>
#include <QPainter>

namespace platform {

ImageList::ImageList(const QStringList& paths, QColor maskColour) : m_mask(maskColour)
{
    m_images.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        m_images.emplace_back(path);
}

const QPixmap& ImageList::picture(int index) const
{
    checks::checkIndex(index, 1, count(), "image");
    return m_images[static_cast<std::size_t>(index - 1)];
}

QPixmap ImageList::overlay(int index, int over) const
{
    QPixmap result = picture(index);
    QPixmap top = picture(over);
    // Pixels of exactly the mask colour become transparent in this copy, so the picture beneath
    // shows through there.
    top.setMask(top.createMaskFromColor(m_mask, Qt::MaskInColor));
    QPainter painter(&result);
    painter.drawPixmap(0, 0, top);
    return result;
}

} // namespace platform
