// The about box: its layout, its closing and the web-site button.

#include "aboutvantry.h"

#include "about_settings.h"
#include "asset_paths.h"
#include "url.h"

#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "platform/stored_colour.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace {

using platform::controlFont;
using platform::pixelRect;
using platform::storedColour;

// The dialog's client size in twips, converted to pixels for its fixed size.
constexpr int ClientWidthTwips = 5730;
constexpr int ClientHeightTwips = 3690;

// Copies the palette, changes one role and sets it back, so the control's other colours stay as
// they were.
void setTextColour(QWidget& control, QPalette::ColorRole role, QColor colour)
{
    QPalette p = control.palette();
    p.setColor(role, colour);
    control.setPalette(p);
}

/// The two rules under the web-site button: positions in twips, width in pixels.
struct Rule {
    // Both ends of a rule are in twips, and paintEvent converts them to pixels.
    int x1, y1, x2, y2;
    int width;
    std::uint32_t colour; // as stored, &HBBGGRR
};
// Drawn in array order; the second rule lies 15 twips lower and further right than the first, and
// is twice as wide.
constexpr std::array<Rule, 2> rules{{
    {90, 2445, 5654, 2445, 1, 0x808080},  // Line1(1)
    {105, 2460, 5654, 2460, 2, 0xFFFFFF}, // Line1(0)
}};

} // namespace

aboutvantry::aboutvantry(QWidget& vantry, platform::Services services)
    : m_vantry(vantry), m_services(services)
{
    setObjectName(QStringLiteral("aboutvantry"));
    setWindowIcon(QIcon(assets::windowIcon()));
    // A fixed dialog border: no minimise or maximise button, the close box stays.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // A fixed size, with no resize handles and no maximise.
    setFixedSize(platform::pixels(ClientWidthTwips), platform::pixels(ClientHeightTwips));

    picIcon = new platform::PictureBox(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The icon box takes the dialog's button colour as its background, so the picture's
    // surroundings match the window.
    picIcon->setBackColour(palette().color(QPalette::Button));
    picIcon->setPicture(QPixmap(assets::aboutIcon()));
    picIcon->move(platform::pixelPoint(180, 120));
    // Sized from the picture after it has been set, so the whole picture shows.
    picIcon->resize(picIcon->picture().size());

    lblTitle = new QLabel(QString::fromUtf8(about_settings::AboutText), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(pixelRect(840, 120, 3135, 825));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label paints its own background instead of showing the dialog through it.
    lblTitle->setAutoFillBackground(true);
    setTextColour(*lblTitle, QPalette::WindowText, storedColour(0x000000));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pixelRect(4200, 240, 1260, 345));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &aboutvantry::cmdok_Click);

    Label2 = new QLabel(QStringLiteral("See More Slots At :-"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(pixelRect(60, 960, 2175, 375));
    Label2->setAutoFillBackground(true);
    Label2->setFont(controlFont("MS Sans Serif", 9.75));
    setTextColour(*Label2, QPalette::WindowText, storedColour(0xFF0000));

    cmdwendamarslots = new platform::PictureButton(this);
    cmdwendamarslots->setObjectName(QStringLiteral("cmdwendamarslots"));
    cmdwendamarslots->setGeometry(pixelRect(2280, 960, 3375, 315));
    cmdwendamarslots->setText(QStringLiteral("Wendamar_Slots"));
    cmdwendamarslots->setFont(controlFont("Times New Roman", 14.25));
    setTextColour(*cmdwendamarslots, QPalette::ButtonText, storedColour(0x0000FF));
    connect(cmdwendamarslots, &QAbstractButton::clicked, this, &aboutvantry::cmdwendamarslots_Click);

    // Runs as the last step of construction, after every control exists.
    Form_Load();
}

void aboutvantry::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + QString::fromUtf8(about_settings::ApplicationTitle));
}

void aboutvantry::centreform(QWidget& frm)
{
    // The main window's state decides, not the box's own.
    if (m_vantry.isMinimized() || m_vantry.isMaximized() || m_vantry.isFullScreen())
        return;
    // Not centred after all: the box opens at the screen's top-left corner,
    // over the upper left part of the cabinet.
    frm.move(0, 0);
}

// close() raises closeEvent and then Form_QueryUnload, whose own Unload has no effect while the
// box is already closing. The main window is enabled there, and again here.
void aboutvantry::cmdok_Click()
{
    Unload();
    m_vantry.setEnabled(true);
}

// Cancel is never set, so closeEvent always accepts the close.
void aboutvantry::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/)
{
    Unload();
    m_vantry.setEnabled(true);
}

void aboutvantry::cmdwendamarslots_Click()
{
    // The address comes from the build-time settings, and the services supply the link opener.
    url::ExecuteLink(m_services, QString::fromUtf8(about_settings::MakerSiteAddress));
}

// Subtracts the frame's height from the outer height to get the client height. For example, if the
// twips convert to 246 pixels and the frame is 30 pixels tall, the client height is fixed at 216
// pixels.
void aboutvantry::setHeightTwips(int twips)
{
    const int frame = frameGeometry().height() - height();
    setFixedHeight(platform::pixels(twips) - frame);
}

void aboutvantry::closeEvent(QCloseEvent* event)
{
    std::int16_t Cancel = 0;
    // 0: the close box; 1: an unload request of the program.
    Form_QueryUnload(Cancel, event->spontaneous() ? 0 : 1);
    event->setAccepted(Cancel == 0);
}

void aboutvantry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each rule is drawn with its own width and stored colour, with its twip ends converted to
    // pixels.
    for (const Rule& rule : rules) {
        painter.setPen(QPen(storedColour(rule.colour), rule.width));
        painter.drawLine(platform::pixelPoint(rule.x1, rule.y1), platform::pixelPoint(rule.x2, rule.y2));
    }
}

// Esc calls reject, and pressing OK instead of hiding the dialog routes the close through
// cmdok_Click, which enables the main window again.
void aboutvantry::reject()
{
    cmdOK->click();
}
