#pragma once

#include "engine/payline_drawing.h"
#include "platform/control_array.h"
#include "platform/image_list.h"

#include <QColor>

#include <array>

class QRegion;
namespace platform {
class CabinetSurface;
class ImageControl;
class LineSegment;
class PictureBox;
} // namespace platform

/// The reel area: the five reel windows with their strips and cell boxes,
/// the payline badges beside them, the line segments drawn across them, and
/// the pictures they show. The presentation and the reel stops change them;
/// this class places them and answers for them.
class ReelWindows {
public:
    explicit ReelWindows(platform::CabinetSurface& surface);

    /// Cell box 1..15 (reel by reel, top to bottom).
    platform::PictureBox* flasher(int cell) const { return m_flasher(cell); }
    /// The badge of payline 1..20.
    platform::ImageControl* l(int payline) const { return m_l(payline); }
    /// Line segment 1..6 of the payline shown.
    platform::LineSegment* Lineflash(int segment) const { return m_Lineflash(segment); }

    const platform::ImageList& linepics() const { return m_linepics; }
    const platform::ImageList& ImageList1() const { return m_ImageList1; }
    const platform::ImageList& ImageList2() const { return m_ImageList2; }

    /// Every cell box hidden.
    void hideCells();
    /// Every cell box hidden, showing the blank frame when next shown.
    void blankCells();
    void showBadges();
    /// The badge of payline 1..20 lit (played) or unlit.
    void showBadgeLit(int payline, bool lit);
    void hideSegments();
    /// The line segments moved to `ends`, in `colour`, shown or hidden.
    void showSegments(const std::array<engine::Segment, 6>& ends, QColor colour, bool visible);
    /// Moves the strip of reel 1..5 and adds its window to `moved`.
    void setStripTop(int reel, int twips, QRegion& moved);
    /// Paints `moved` at once.
    void paintNow(const QRegion& moved);

private:
    platform::CabinetSurface& m_surface;
    platform::ImageList m_linepics;
    platform::ImageList m_ImageList1;
    platform::ImageList m_ImageList2;
    platform::ControlArray<platform::PictureBox, 1, 5> m_reelWindow;
    platform::ControlArray<platform::ImageControl, 1, 5> m_reelStrip;
    platform::ControlArray<platform::PictureBox, 1, 15> m_flasher;
    platform::ControlArray<platform::ImageControl, 1, 20> m_l;
    platform::ControlArray<platform::LineSegment, 1, 6> m_Lineflash;
};
