/*
 * Wraps the engine's amount texts as QString, replacing each '.' in the money text with the
 * desktop locale's decimal point.
 */
#include "amount_text.h"

#include "engine/money_text.h"

#include <QLocale>

namespace cabinet {

QString wholeText(std::int64_t amount)
{
    return QString::fromStdString(engine::wholeText(amount));
}

QString moneyText(std::int64_t coins)
{
    return QString::fromStdString(engine::moneyText(coins, '.'))
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace cabinet
