#include "option_button.h"

#include "literal_text.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

/// The desktop's style with the caption a little closer beside the indicator:
/// the reel-speed options are only wide enough for their digit that way.
class CaptionBesideIndicator : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/// One style for every option button, ended with the application.
QStyle* optionButtonStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaptionBesideIndicator(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(QApplication::instance());
    }
    return style;
}

} // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    setStyle(optionButtonStyle());
    // Qt's own grouping would take in the options of nested frames too.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
            clearTheOthersOfTheGroup();
    });
}

void OptionButton::setPlainCaption(const QString& caption)
{
    setText(literalButtonText(caption));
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
