#pragma once

#include <QString>

/// What the options window asks of the main window: the record's save, its
/// enabled state, caption, credit labels, cell highlights, DOUBLE UP offer,
/// the display mode and its own size and place.
class OptionsHost {
public:
    /// Writes the current record to its slot.
    virtual void saveRecord() = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual void showMainWindow() = 0;
    /// Shows `caption` as the main window's title exactly as given: it holds the player's name.
    virtual void setMainWindowCaption(const QString& caption) = 0;
    /// Writes the credit of the current record on the main window.
    virtual void writeCredit() = 0;
    /// Empties the credit labels until the main window next writes the credit.
    virtual void clearCredit() = 0;
    virtual void hideCellHighlights() = 0;
    virtual void withdrawDoubleUp() = 0;
    /// Switches the display to `width` x `height` pixels for this run.
    virtual void changeDisplayMode(int width, int height) = 0;
    /// Gives the main window this outer size (borders and title bar included), in twips.
    virtual void setMainWindowSizeTwips(int width, int height) = 0;
    virtual void moveMainWindowToTopLeft() = 0;

protected:
    ~OptionsHost() = default;
};
