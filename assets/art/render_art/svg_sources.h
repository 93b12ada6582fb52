#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <utility>
#include <vector>

/// Values for the {{name}} placeholders of an SVG template.
using SvgParameters = std::vector<std::pair<QString, QString>>;

/// The hand-written SVG files of the artwork, by name without ".svg".
class SvgSources {
public:
    explicit SvgSources(const QDir& folder);

    /// The SVG text of `name`; throws when there is no such file.
    QByteArray file(const QString& name) const;
    /// The SVG text of template `name` with every {{placeholder}} filled; throws
    /// when a value is missing, so a template never renders half-filled.
    QByteArray filled(const QString& name, const SvgParameters& parameters) const;

private:
    QDir m_folder;
};

/// A number as SVG attribute text, with at most three decimals.
QString svgNumber(double value);
