/*
 * Carries out the options window's requests on the main window. Each override forwards to one
 * collaborator or to the QMainWindow, and the class keeps no state beyond the references taken at
 * construction.
 */
#include "options_window_host.h"

#include "display_mode.h"
#include "player_record_store.h"

#include "cabinet/displays.h"
#include "cabinet/reel_windows.h"
#include "cabinet/spin_controls.h"
#include "platform/literal_text.h"
#include "platform/twips.h"

#include <QLayout>
#include <QMainWindow>

#include <algorithm>

OptionsWindowHost::OptionsWindowHost(QMainWindow& window, ModuleValues& module, PlayerRecordStore& record,
                                     DisplayMode& displayMode, Cabinet cabinet)
    : m_window(window), mod(module), m_record(record), m_displayMode(displayMode), m_cabinet(cabinet)
{
}

void OptionsWindowHost::saveRecord()
{
    m_record.SavePlayerRecord();
}

void OptionsWindowHost::setMainWindowEnabled(bool enabled)
{
    m_window.setEnabled(enabled);
}

void OptionsWindowHost::showMainWindow()
{
    m_window.show();
}

void OptionsWindowHost::setMainWindowCaption(const QString& caption)
{
    // The caption goes through literalWindowTitle rather than being set as given.
    m_window.setWindowTitle(platform::literalWindowTitle(caption));
}

void OptionsWindowHost::writeCredit()
{
    // The credit shown is the bank of the shared record.
    m_cabinet.displays.showCredit(mod.bank);
}

void OptionsWindowHost::clearCredit()
{
    m_cabinet.displays.clearCredit();
}

void OptionsWindowHost::hideCellHighlights()
{
    m_cabinet.reels.hideCells();
}

void OptionsWindowHost::withdrawDoubleUp()
{
    m_cabinet.controls.setDoubleUpEnabled(false);
}

void OptionsWindowHost::changeDisplayMode(int width, int height)
{
    m_displayMode.ChangeRes(static_cast<float>(width), static_cast<float>(height));
}

void OptionsWindowHost::setMainWindowSizeTwips(int width, int height)
{
    // The window keeps a fixed size, now this one rather than the cabinet's own; a desktop whose title
    // bar or menu bar is taller than the game expects still shows the whole cabinet.
    const QSize cabinet = m_window.sizeHint();
    // With no size constraint, the layout no longer resizes the window to its own hint, so the
    // fixed size set below holds.
    m_window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const QSize frame = m_window.frameGeometry().size() - m_window.size();
    // Width and height are outer sizes in twips. The frame is taken off to get the client size,
    // but never below the cabinet's hint: a 600-pixel outer height with a 30-pixel frame asks for
    // 570, and a 580 hint wins.
    m_window.setFixedSize(std::max(platform::pixels(width) - frame.width(), cabinet.width()),
                          std::max(platform::pixels(height) - frame.height(), cabinet.height()));
}

void OptionsWindowHost::moveMainWindowToTopLeft()
{
    m_window.move(0, 0);
}
