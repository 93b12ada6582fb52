#include "vantry.h"

#include "engine/money_text.h"
#include "platform/fonts.h"
#include "platform/label.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>

vantry::vantry(platform::Services services, ModuleValues& module, QWidget* parent)
    : QMainWindow(parent), m_services(services), mod(module)
{
    platform::installFontSubstitutes();
    buildCabinet();
}

vantry::~vantry() = default;

void vantry::Show()
{
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        return;
    }
    show();
}

void vantry::Refresh()
{
    // The callers need the new state on screen and the window ready for keys.
    repaint();
    activateWindow();
}

void vantry::closeEvent(QCloseEvent* event)
{
    std::int16_t Cancel = 0;
    Form_QueryUnload(Cancel, 0);
    event->accept();
}

void vantry::keyPressEvent(QKeyEvent* event)
{
    // The controls take no keys of their own, so every typed character comes
    // here; with the preview on, the window's key handler sees it first.
    const QString typed = event->text();
    if (!KeyPreview || typed.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    std::int16_t KeyAscii = static_cast<std::int16_t>(typed.at(0).unicode());
    Form_KeyPress(KeyAscii);
    event->accept();
}

void vantry::ShowCredit()
{
    PANELBANK->setCaption(WholeText(mod.bank));
    Lblcredit->setCaption(MoneyText(mod.bank));
}

QString vantry::WholeText(std::int64_t amount)
{
    return QString::fromStdString(engine::wholeText(amount));
}

QString vantry::MoneyText(std::int64_t coins) const
{
    return QString::fromStdString(engine::moneyText(coins, '.'))
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}
