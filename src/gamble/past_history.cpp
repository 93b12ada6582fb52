/*
 * Keeps five display-only buttons in a row on the gamble panel. After each draw it moves them to
 * the positions engine::historyRowUpdate gives for the gamble's number in its cycle, and puts the
 * drawn suit's icon on the chosen button.
 */
#include "past_history.h"

#include "engine/history_row.h"
#include "platform/image_list.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "platform/twips.h"

PastHistory::PastHistory(platform::PictureBox& panel) : m_panel(panel)
{
    // Panel positions are measured inside its border.
    const QPoint client(1, 1);
    for (int i = historypic.first(); i <= historypic.last(); ++i) {
        auto* b = new platform::PictureButton(&panel);
        b->setObjectName(QStringLiteral("historypic(%1)").arg(i));
        // Each button is 495 twips square at its slot's left, hidden until a draw shows it.
        b->setGeometry(platform::pixelRect(engine::historySlotLeft(i), engine::HistoryRowTop, 495, 495)
                           .translated(client));
        b->setEnabled(false);
        b->setFaceVeiledWhenDisabled(false); // display only: never enabled, but read
        b->hide();
        historypic.set(i, b);
    }
}

void PastHistory::update(std::int16_t gambleCount, const platform::ImageList& cards, int suitIcon)
{
    const engine::HistoryRowUpdate update = engine::historyRowUpdate(gambleCount);
    // Panel positions are measured inside its border.
    const QPoint client = m_panel.contentsRect().topLeft();
    for (const engine::HistoryMove& move : update.moves)
        historypic(move.button)->move(platform::pixelPoint(move.left, engine::HistoryRowTop) + client);
    // Button 0 means this draw gives no button an icon, so only the moves apply.
    if (update.iconButton == 0)
        return;
    // The face is set even when the button stays hidden.
    historypic(update.iconButton)->setFace(cards.picture(suitIcon));
    if (update.showIconButton)
        historypic(update.iconButton)->show();
}
