// The row of the last five suits drawn in the gamble, oldest on the left.

#include "shell/vantry.h"

#include "engine/history_row.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "platform/twips.h"

void vantry::UpdateHistoryRow()
{
    const engine::HistoryRowUpdate update = engine::historyRowUpdate(GambleCount);
    // Panel positions are measured inside its border.
    const QPoint client = pandouble->contentsRect().topLeft();
    for (const engine::HistoryMove& move : update.moves)
        historypic(move.button)->move(platform::pixelPoint(move.left, engine::HistoryRowTop) + client);
    if (update.iconButton == 0)
        return;
    historypic(update.iconButton)->setFace(imagelistcards.picture(SuitIconIndex));
    if (update.showIconButton)
        historypic(update.iconButton)->show();
}
