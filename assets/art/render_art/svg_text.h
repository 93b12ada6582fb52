#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// One run of a line of text in its own colour.
struct TextRun {
    QString text;
    QColor colour;
};

/// How a line of text is set: font, size, anchor and an outline drawn round its letters.
struct TextStyle {
    QString family;
    double size;
    QColor outline;
    double outlineWidth; ///< 0 for none
    QString anchor = QStringLiteral("middle");
};

/// SVG for a line of text at (x, y) (the baseline), made of `runs` in their colours and
/// outlined by a ring of copies of the line: QtSvg scales text strokes with the font size,
/// so a stroke would not give an even outline. `id` must be unique within the document.
QString svgTextLine(const QString& id, double x, double y, const std::vector<TextRun>& runs,
                    const TextStyle& style);
