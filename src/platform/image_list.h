#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>

#include <vector>

namespace platform {

/// An indexed list of pictures of one size (index from 1), with the mask
/// colour that an overlay leaves transparent.
class ImageList {
public:
    ImageList() = default;
    /// Loads the pictures at `paths`, in index order.
    ImageList(const QStringList& paths, QColor maskColour);

    int count() const { return static_cast<int>(m_images.size()); }
    /// The picture of image `index` (1..count).
    const QPixmap& picture(int index) const;
    /// Image `index` with image `over` drawn on it, `over`'s mask-coloured pixels left out.
    QPixmap overlay(int index, int over) const;

private:
    std::vector<QPixmap> m_images;
    QColor m_mask;
};

} // namespace platform
