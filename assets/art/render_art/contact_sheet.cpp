/*
 * Lays pictures out left to right in rows that wrap at 1600 pixels, each with its name under it,
 * then paints them and saves a PNG. The whole layout is worked out first, so the sheet's height is
 * known before its image is made.
 */
#include "contact_sheet.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 8;
constexpr int LabelHeight = 14;
/// Tall pictures (the reel strips) are shown cut into columns of this height.
constexpr int MaxPieceHeight = 600;

/// A picture as it is laid on the sheet: tall ones side by side in pieces.
QImage sheetView(const QImage& image)
{
    if (image.height() <= MaxPieceHeight)
        return image;
    // Ceiling division: a 1500-pixel strip gives 3 pieces, and the last piece's copy runs past the
    // image's bottom, where Qt fills with zeros.
    const int pieces = (image.height() + MaxPieceHeight - 1) / MaxPieceHeight;
    // Pieces stand 2 px apart, so three pieces of a 100-px-wide strip make a view 304 px wide.
    QImage view(image.width() * pieces + 2 * (pieces - 1), MaxPieceHeight,
                QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::transparent);
    QPainter painter(&view);
    for (int i = 0; i < pieces; ++i)
        painter.drawImage(QPoint(i * (image.width() + 2), 0),
                          image.copy(0, i * MaxPieceHeight, image.width(), MaxPieceHeight));
    return view;
}

} // namespace

void writeContactSheet(const PictureFiles& pictures, const QString& path)
{
    struct Placed {
        QImage view;
        QString name;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (const PictureFile& picture : pictures) {
        QImage view = sheetView(picture.image);
        // Each cell is at least 90 px wide, leaving room under narrow pictures for their labels.
        const int width = std::max(view.width(), 90);
        if (x + width > SheetWidth) {
            x = Gap;
            // A new row starts below the tallest picture of the last row plus that row's label
            // band and gap.
            y += rowHeight + LabelHeight + Gap;
            rowHeight = 0;
        }
        placed.push_back({view, picture.name, QPoint(x, y)});
        x += width + Gap;
        rowHeight = std::max(rowHeight, view.height());
    }

    // The height closes the last row the same way a wrap would.
    QImage sheet(SheetWidth, y + rowHeight + LabelHeight + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x60, 0x60, 0x68));
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 7));
    painter.setPen(Qt::white);
    for (const Placed& item : placed) {
        painter.drawImage(item.at, item.view);
        // The label's baseline sits 3 px above the bottom of the 14-px band under its picture.
        painter.drawText(item.at + QPoint(0, item.view.height() + LabelHeight - 3), item.name);
    }
    painter.end();
    if (!sheet.save(path, "png"))
        throw std::runtime_error("cannot write " + path.toStdString());
}
