#pragma once

#include "module_values.h"

#include "windows/options_host.h"

class DisplayMode;
class Displays;
class PlayerRecordStore;
class QMainWindow;
class ReelWindows;
class SpinControls;

/// What the options window asks of the main window, done by the main
/// window's collaborators: the record store, the display mode, the credit
/// displays, the cells and DOUBLE UP, and the window itself.
class OptionsWindowHost final : public OptionsHost {
public:
    /// The main window's parts the options window changes.
    struct Cabinet {
        Displays& displays;
        ReelWindows& reels;
        SpinControls& controls;
    };

    OptionsWindowHost(QMainWindow& window, ModuleValues& module, PlayerRecordStore& record,
                      DisplayMode& displayMode, Cabinet cabinet);

    void saveRecord() override;
    void setMainWindowEnabled(bool enabled) override;
    void showMainWindow() override;
    void setMainWindowCaption(const QString& caption) override;
    void writeCredit() override;
    void clearCredit() override;
    void hideCellHighlights() override;
    void withdrawDoubleUp() override;
    void changeDisplayMode(int width, int height) override;
    void setMainWindowSizeTwips(int width, int height) override;
    void moveMainWindowToTopLeft() override;

private:
    QMainWindow& m_window;
    ModuleValues& mod;
    PlayerRecordStore& m_record;
    DisplayMode& m_displayMode;
    Cabinet m_cabinet;
};
