#pragma once

#include <QLabel>

namespace platform {

/// A transparent text label. A label sized to its text takes the width and
/// height of its caption from its left and top whenever the caption changes.
/// Its caption is plain text, shown as given: nothing in it reads as markup,
/// and with no buddy a "&" marks no accelerator.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setSizedToText(bool sized);
    void setTextColour(QColor colour);

private:
    bool m_sizedToText = false;
};

} // namespace platform
