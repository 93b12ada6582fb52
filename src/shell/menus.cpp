// The menus that open the about box and the pay table. Neither acts during a
// free-spin series; each disables the main window until its window closes.

#include "vantry.h"

#include "platform/panel.h"

#include <QLabel>

void vantry::mnuabout_Click()
{
    if (FreeSpinsAwarded > 0)
        return;
    PlaySound(mod.ClickSound);
    setEnabled(false);
    aboutvantry& box = mod.aboutvantry.load(*this, m_services);
    box.show();
    box.lblTitle->setVisible(true);
    box.setHeightTwips(1815);
    box.centreform(box);
}

void vantry::mnuptble_Click()
{
    if (FreeSpinsAwarded > 0)
        return;
    PlaySound(mod.ClickSound);
    pannomoney->hide();
    setEnabled(false);
    vantrypays& pays = mod.vantrypays.load(*this);
    pays.show();
    pays.CenterForm(pays);
}
