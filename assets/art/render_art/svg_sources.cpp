/*
 * Reads the artwork's SVG files from one folder and fills the {{key}} placeholders of templates by
 * plain text replacement, then checks that none remain. svgNumber formats the numbers that go into
 * those placeholders.
 */
#include "svg_sources.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

SvgSources::SvgSources(const QDir& folder) : m_folder(folder) {}

QByteArray SvgSources::file(const QString& name) const
{
    QFile source(m_folder.filePath(name + QStringLiteral(".svg")));
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + source.fileName().toStdString());
    return source.readAll();
}

QByteArray SvgSources::filled(const QString& name, const SvgParameters& parameters) const
{
    QString text = QString::fromUtf8(file(name));
    for (const auto& [key, value] : parameters)
        text.replace(QStringLiteral("{{") + key + QStringLiteral("}}"), value);
    // Any {{word}} left after replacement is a key with no value; only the first such name is
    // reported.
    static const QRegularExpression unfilled(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    if (const auto match = unfilled.match(text); match.hasMatch())
        throw std::runtime_error(name.toStdString() + ".svg: no value for " +
                                 match.captured(1).toStdString());
    return text.toUtf8();
}

// Trailing zeros and a bare point are dropped. 1.5 gives "1.500", then "1.5"; 100 stays "100";
// -0.0001 rounds to "-0.000", is trimmed to "-0" and is returned as "0".
QString svgNumber(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}
