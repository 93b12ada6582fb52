#include "option_button.h"

namespace platform {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // Qt's own grouping would take in the options of nested frames too.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
            clearTheOthersOfTheGroup();
    });
}

void OptionButton::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::clearTheOthersOfTheGroup()
{
    for (OptionButton* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this)
            other->setChecked(false);
    }
}

} // namespace platform
