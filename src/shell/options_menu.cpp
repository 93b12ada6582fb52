// The Options menu, and what the options window asks of the main window.

#include "vantry.h"

#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "platform/twips.h"

#include <QLayout>

#include <algorithm>

void vantry::mnuplayer_Click()
{
    if (FreeSpinsAwarded > 0 || pandouble->isVisible())
        return;
    PlaySound(mod.ClickSound);
    // An offer of DOUBLE UP is withdrawn for good.
    doublebutton->setEnabled(false);
    setEnabled(false);
    // Creating the window runs its opening sequence, which shows it.
    mod.frmvantryoptions.load(*this, m_services, mod, mod.PlayerSlot, mod.ClickSound);
}

void vantry::saveRecord()
{
    SavePlayerRecord();
}

void vantry::setMainWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void vantry::showMainWindow()
{
    Show();
}

void vantry::setMainWindowCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void vantry::writeCredit()
{
    ShowCredit();
}

void vantry::clearCredit()
{
    Lblcredit->setCaption(QString());
    PANELBANK->setCaption(QString());
}

void vantry::hideCellHighlights()
{
    for (int i = 1; i <= 15; ++i)
        flasher(i)->hide();
}

void vantry::withdrawDoubleUp()
{
    doublebutton->setEnabled(false);
}

void vantry::changeDisplayMode(int width, int height)
{
    ChangeRes(static_cast<float>(width), static_cast<float>(height));
}

void vantry::setMainWindowSizeTwips(int width, int height)
{
    // The window keeps a fixed size, now this one rather than the cabinet's own; a desktop whose title bar
    // or menu bar is taller than the game expects still shows the whole cabinet.
    const QSize cabinet = sizeHint();
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const QSize frame = frameGeometry().size() - size();
    setFixedSize(std::max(platform::pixels(width) - frame.width(), cabinet.width()),
                 std::max(platform::pixels(height) - frame.height(), cabinet.height()));
}

void vantry::moveMainWindowToTopLeft()
{
    move(0, 0);
}
