#pragma once

#include <QRadioButton>

namespace platform {

/// An option button. The option buttons placed directly in one container
/// form one exclusive group (those of a frame inside it form their own),
/// none selected until one is chosen. Selecting one in code (`select`,
/// "Value = True") raises its click at once, exactly as the player's click
/// does, also when it is already selected.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

    void select() { click(); }
    /// A "&" in the caption marks the next character as the button's keyboard accelerator.
    void setCaption(const QString& caption) { setText(caption); }
    /// A caption shown exactly as given, every "&" in it included, with no accelerator: a player's name.
    void setPlainCaption(const QString& caption);
    QString caption() const { return text(); }
    /// Whether the tab key reaches the button.
    void setTabStop(bool tabStop);

protected:
    /// The whole button takes the click, also where it shows no caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    /// A click selects; only another option of the group clears the selection.
    void nextCheckState() override { setChecked(true); }

private:
    void clearTheOthersOfTheGroup();
};

} // namespace platform
