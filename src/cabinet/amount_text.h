#pragma once

#include <QString>

#include <cstdint>

namespace cabinet {

/// A whole amount: its digits, a leading "-" when negative.
QString wholeText(std::int64_t amount);

/// An amount of coins as money, with the desktop's decimal point.
QString moneyText(std::int64_t coins);

} // namespace cabinet
