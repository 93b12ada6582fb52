#include "literal_text.h"

namespace platform {

QString literalButtonText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString literalWindowTitle(const QString& text)
{
    // A doubled placeholder never overlaps another: "[*]" cannot begin within itself.
    return QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace platform
