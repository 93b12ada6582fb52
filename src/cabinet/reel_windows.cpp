// The reel area as the cabinet is created, and the changes made to it as a whole.

#include "reel_windows.h"

#include "asset_paths.h"
#include "engine/payline_drawing.h"
#include "engine/symbols.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QRegion>

#include <array>

namespace {

// The last of the 13 pictures loaded into ImageList1, set on every cell box by blankCells.
constexpr int BlankCellImage = 13;

// Asks `path` for numbers 1..count in ascending order and hands that list, with the mask colour,
// to platform::ImageList.
platform::ImageList imageList(int count, QString (*path)(int), QColor maskColour)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << path(i);
    return platform::ImageList(list, maskColour);
}

} // namespace

// linepics holds 40 pictures: the 20 lit badges and then the 20 unlit ones that showBadgeLit
// offsets into. Each badge starts with its lit picture.
ReelWindows::ReelWindows(platform::CabinetSurface& surface)
    : m_surface(surface), m_linepics(imageList(40, assets::linepics, QColor(192, 192, 192))),
      m_ImageList1(imageList(13, assets::imageList1, QColor(0, 0, 0))),
      m_ImageList2(imageList(24, assets::imageList2, QColor(255, 255, 255)))
{
    // Each badge's twips position comes from engine::badgePosition, the same table the payline
    // drawing uses.
    for (int k = m_l.first(); k <= m_l.last(); ++k) {
        auto* badge = new platform::ImageControl(&surface);
        badge->setObjectName(QStringLiteral("l(%1)").arg(k));
        badge->setPicture(m_linepics.picture(k));
        const auto [left, top] = engine::badgePosition(k);
        badge->moveTwips(left, top);
        m_l.set(k, badge);
    }

    // Parked below the client area until the first presentation moves them.
    constexpr std::array<engine::Segment, 6> parked{{{840, 6720, 840, 6840},
                                                     {1080, 6840, 1440, 6840},
                                                     {1800, 6840, 2040, 6840},
                                                     {2400, 6840, 2640, 6840},
                                                     {2880, 6840, 3240, 6840},
                                                     {3480, 6840, 3840, 6840}}};
    for (int i = m_Lineflash.first(); i <= m_Lineflash.last(); ++i) {
        platform::LineSegment* segment = surface.addLineSegment();
        // Segments are numbered from 1 and the array from 0, so segment i takes parked[i - 1].
        const engine::Segment& at = parked[static_cast<std::size_t>(i - 1)];
        segment->setEnds(at.x1, at.y1, at.x2, at.y2);
        m_Lineflash.set(i, segment);
    }

    // Six entries so that reels 1..5 index it directly; element 0 is never read.
    constexpr std::array<int, 6> windowLeft{0, 800, 2430, 4090, 5750, 7390};
    for (int r = m_reelWindow.first(); r <= m_reelWindow.last(); ++r) {
        auto* window = new platform::PictureBox(&surface);
        window->setObjectName(QStringLiteral("Picture%1").arg(r));
        window->setGeometry(platform::pixelRect(windowLeft[static_cast<std::size_t>(r)], 800, 1500, 4500));
        // Reel 1's window has an orange back colour, the other reels red.
        window->setBackColour(r == 1 ? QColor(255, 128, 0) : QColor(255, 0, 0));
        m_reelWindow.set(r, window);

        auto* strip = new platform::ImageControl(window);
        strip->setObjectName(QStringLiteral("reel%1").arg(r));
        strip->setPicture(QPixmap(assets::stripPicture(r)));
        // Reel 1's strip starts at top 0, the other strips 45 twips higher.
        strip->moveTwips(0, r == 1 ? 0 : -45);
        m_reelStrip.set(r, strip);

        // The cell boxes of the reel's top, middle and bottom rows, above the strip.
        for (int row = engine::Top; row <= engine::Bottom; ++row) {
            // engine::cellNumber turns a reel and row into the cell's number 1..15; each box sits
            // CellTwips below the one above and starts hidden.
            const int cell = engine::cellNumber(r, row);
            auto* box = new platform::PictureBox(window);
            box->setObjectName(QStringLiteral("flasher(%1)").arg(cell));
            box->setGeometry(platform::pixelRect(0, row * engine::CellTwips, 1500, 1500));
            box->setBackColour(surface.palette().color(QPalette::Base));
            box->hide();
            m_flasher.set(cell, box);
        }
    }
}

void ReelWindows::hideCells()
{
    // Hides each box but keeps its picture, unlike blankCells.
    for (platform::PictureBox* cell : m_flasher)
        cell->hide();
}

void ReelWindows::blankCells()
{
    for (platform::PictureBox* cell : m_flasher) {
        cell->hide();
        // The picture is set while the box is hidden, so its next show displays the blank picture.
        cell->setPicture(m_ImageList1.picture(BlankCellImage));
    }
}

void ReelWindows::showBadges()
{
    for (platform::ImageControl* badge : m_l)
        badge->show();
}

void ReelWindows::showBadgeLit(int payline, bool lit)
{
    // The unlit badges follow the lit ones in the picture list.
    const int unlit = m_l.last() - m_l.first() + 1;
    // With 20 badges the offset is 20: payline 3 shows picture 3 when lit and picture 23 when
    // unlit.
    m_l(payline)->setPicture(m_linepics.picture(lit ? payline : payline + unlit));
}

void ReelWindows::hideSegments()
{
    for (platform::LineSegment* segment : m_Lineflash)
        segment->setVisible(false);
}

// Segment i takes ends[i - 1]; all six share one colour and one visibility.
void ReelWindows::showSegments(const std::array<engine::Segment, 6>& ends, QColor colour, bool visible)
{
    auto end = ends.begin();
    for (platform::LineSegment* segment : m_Lineflash) {
        segment->setEnds(end->x1, end->y1, end->x2, end->y2);
        segment->setBorderColor(colour);
        segment->setVisible(visible);
        ++end;
    }
}

void ReelWindows::setStripTop(int reel, int twips, QRegion& moved)
{
    // The window's geometry, not the strip's, goes into `moved`, so the region covers the whole
    // visible reel however far the strip has moved.
    m_reelStrip(reel)->setTopTwips(twips);
    moved += m_reelWindow(reel)->geometry();
}

void ReelWindows::paintNow(const QRegion& moved)
{
    // Callers can gather several setStripTop calls into one region and repaint it here in a single
    // call.
    m_surface.repaint(moved);
}
