// The options window: its layout, its opening and its two closing paths.

#include "frmvantryoptions.h"

#include "options_host.h"

#include "asset_paths.h"
#include "engine/shown_name.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_button.h"
#include "platform/text_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>

#include <optional>
#include <string_view>

namespace {

using platform::pixelRect;

// The window's size and its position on the screen, in twips.
constexpr int ClientWidthTwips = 8880;
constexpr int ClientHeightTwips = 4530;
constexpr int ClientLeftTwips = 930;
constexpr int ClientTopTwips = 1305;

// The application name under which every setting of this window is read.
const QString Application = QStringLiteral("vesk");

// A font given by family, point size and weight, which fontOf turns into a QFont.
struct ControlFont {
    const char* family;
    double points;
    bool bold;
};
constexpr ControlFont WindowFont{"MS Sans Serif", 8.25, false};
constexpr ControlFont FrameFont{"Comic Sans MS", 9.75, true};
constexpr ControlFont ComicSmall{"Comic Sans MS", 8.25, false};

QFont fontOf(const ControlFont& chosen)
{
    return platform::controlFont(chosen.family, chosen.points, chosen.bold);
}

/// The desktop's own text colour, where the window asks for a system colour.
QColor systemText()
{
    return QApplication::palette().color(QPalette::ButtonText);
}

// Sets the text colour on the window-text, button-text and text roles, because labels, buttons and
// text boxes each read a different one. The background changes only when one is given.
void setColours(QWidget& control, QColor text, std::optional<QColor> background = std::nullopt)
{
    QPalette p = control.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, text);
    if (background)
        p.setColor(QPalette::Window, *background);
    control.setPalette(p);
}

/// The start of a stored name that the window shows, as it was typed (`NAME` puts it in capitals).
QString shown(std::string_view name)
{
    return QString::fromUtf8(engine::shownName(name));
}

/// A label with a single border, filled with its back colour.
void giveBorder(platform::Label& label)
{
    label.setAttribute(Qt::WA_TranslucentBackground, false);
    label.setAttribute(Qt::WA_NoSystemBackground, false);
    label.setAutoFillBackground(true);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
}

} // namespace

frmvantryoptions::frmvantryoptions(OptionsHost& vantry, platform::Services services,
                                   engine::PlayerRecord& record, QString& PlayerSlot,
                                   const QByteArray& ClickSound)
    : m_vantry(vantry), m_services(services), m_record(record), m_PlayerSlot(PlayerSlot),
      m_ClickSound(ClickSound)
{
    setObjectName(QStringLiteral("frmvantryoptions"));
    setWindowTitle(QStringLiteral("Vantry Options"));
    setWindowIcon(QIcon(assets::windowIcon()));
    // A sizable border with the close box and no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Its weight and width are set, not left open: the controls that take the window's font stand in a
    // bold frame and would take the frame's bold.
    setFont(fontOf(WindowFont));
    // All four values are in twips, and pixelRect converts them to a pixel rectangle.
    setGeometry(pixelRect(ClientLeftTwips, ClientTopTwips, ClientWidthTwips, ClientHeightTwips));

    // The frames must come first, because the other builders parent their controls to Framemain,
    // Framecounter, Frame1 and Framespeed.
    buildFrames();
    buildPlayerControls();
    buildStatistics();
    buildSettings();

    Form_Load();
}

void frmvantryoptions::buildFrames()
{
    // Each row names the member to fill and its container. A container must come earlier in the
    // table than the frames it holds, since the loop reads that member when it builds them.
    struct FrameRow {
        platform::Frame* frmvantryoptions::*member;
        platform::Frame* frmvantryoptions::*container; // nullptr: the window
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    static constexpr FrameRow frames[] = {
        {&frmvantryoptions::Framemain, nullptr, "Framemain", "Vantry Options", 0, 120, 9255, 4335},
        {&frmvantryoptions::Framecounter, &frmvantryoptions::Framemain, "Framecounter", "Win Counter", 4680,
         240, 2055, 1695},
        {&frmvantryoptions::Frame1, &frmvantryoptions::Framemain, "Frame1", "Screen Size", 6840, 240, 2175,
         1695},
        {&frmvantryoptions::Framespeed, &frmvantryoptions::Framemain, "Framespeed", "Reel Speed", 4680, 1920,
         4335, 1575},
    };
    for (const FrameRow& row : frames) {
        // A null container puts the frame directly on the window.
        QWidget* container = row.container ? static_cast<QWidget*>(this->*row.container) : this;
        auto* frame = new platform::Frame(QString::fromLatin1(row.caption), container);
        frame->setObjectName(QString::fromLatin1(row.name));
        frame->setGeometry(pixelRect(row.left, row.top, row.width, row.height));
        frame->setFont(fontOf(FrameFont));
        // Frame captions are blue, and all three text roles get the colour.
        setColours(*frame, QColor(0, 0, 255));
        this->*row.member = frame;
    }
}

void frmvantryoptions::buildPlayerControls()
{
    lblplayername = new platform::Label(Framemain);
    lblplayername->setObjectName(QStringLiteral("lblplayername"));
    lblplayername->setGeometry(pixelRect(240, 360, 3975, 255));
    // Two prompts share one line, with 40 spaces between them.
    lblplayername->setCaption(QStringLiteral("Input Player Name") + QString(40, QLatin1Char(' ')) +
                              QStringLiteral("Then Enter"));
    // Takes the window's own font explicitly, so it does not inherit Framemain's bold frame font.
    lblplayername->setFont(font());
    setColours(*lblplayername, systemText());

    player1 = new platform::TextBox(Framemain);
    player1->setObjectName(QStringLiteral("player1"));
    player1->setGeometry(pixelRect(1750, 240, 1455, 375));
    player1->setFont(font());
    setColours(*player1, systemText());
    // Each key of the name box goes to player1_KeyPress as a 16-bit code passed by reference.
    player1->onKeyPress = [this](std::int16_t& KeyAscii) { player1_KeyPress(KeyAscii); };

    lblcurrentplayer = new platform::Label(Framemain);
    lblcurrentplayer->setObjectName(QStringLiteral("lblcurrentplayer"));
    lblcurrentplayer->setGeometry(pixelRect(100, 720, 3375, 300));
    lblcurrentplayer->setFont(font());
    giveBorder(*lblcurrentplayer);
    // Red on the desktop's title-bar text colour, white on the desktops the game runs on.
    setColours(*lblcurrentplayer, QColor(255, 0, 0), QColor(255, 255, 255));

    // Slots 1 to 6 are stacked 360 twips apart; for example, slot 3 has its top at 1200 + 360 × 2
    // = 1920.
    for (std::int16_t i = 1; i <= 6; ++i) {
        auto* slot = new platform::OptionButton(Framemain);
        slot->setObjectName(QStringLiteral("machine(%1)").arg(i));
        slot->setGeometry(pixelRect(100, 1200 + 360 * (i - 1), 1500, 300));
        // Blank for now; Form_Load writes each slot's player name or "Vacant".
        slot->setCaption(QStringLiteral(" "));
        slot->setFont(fontOf({"MS Sans Serif", 9.75, false}));
        setColours(*slot, QColor(255, 0, 0));
        // Tabbing skips the slot buttons.
        slot->setTabStop(false);
        // The slot number is captured by value, so each button reports its own slot to
        // machine_Click together with the clicked state.
        connect(slot, &QAbstractButton::clicked, this, [this, i](bool Value) { machine_Click(i, Value); });
        machine.set(i, slot);
    }

    // One row per button: the member to fill, its geometry in twips, caption, text colour and the
    // handler that a click calls.
    struct ButtonRow {
        platform::PictureButton* frmvantryoptions::*member;
        const char* name;
        int left, top, width, height;
        const char* caption;
        QRgb colour;
        void (frmvantryoptions::*handler)();
    };
    static constexpr ButtonRow buttons[] = {
        {&frmvantryoptions::Btndeletedetails, "Btndeletedetails", 120, 3600, 4335, 375, "", qRgb(0, 0, 255),
         &frmvantryoptions::Btndeletedetails_Click},
        {&frmvantryoptions::btnokplayer, "btnokplayer", 5400, 3720, 2895, 375, "O.K. Close and save changes",
         qRgb(0, 0, 0), &frmvantryoptions::btnokplayer_Click},
    };
    for (const ButtonRow& row : buttons) {
        auto* button = new platform::PictureButton(Framemain);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(pixelRect(row.left, row.top, row.width, row.height));
        button->setText(QString::fromLatin1(row.caption));
        button->setFont(fontOf(FrameFont));
        setColours(*button, QColor(row.colour));
        connect(button, &QAbstractButton::clicked, this, row.handler);
        this->*row.member = button;
    }
}

void frmvantryoptions::buildStatistics()
{
    struct StatisticRow {
        platform::Label* frmvantryoptions::*member;
        const char* name;
        // Six figure labels share one column at left 2000, spaced 360 twips apart. Their order
        // must match the label array in WriteStatistics.
        int top, width;
    };
    static constexpr StatisticRow statistics[] = {
        {&frmvantryoptions::lblgames, "lblgames", 1200, 2505},
        {&frmvantryoptions::lblwager, "lblwager", 1560, 2500},
        {&frmvantryoptions::lbltotalwon, "lbltotalwon", 1920, 2500},
        {&frmvantryoptions::lblwinlose, "lblwinlose", 2280, 2500},
        {&frmvantryoptions::lblreturned, "lblreturned", 2640, 2500},
        {&frmvantryoptions::lblinvested, "lblinvested", 3000, 2500},
    };
    for (const StatisticRow& row : statistics) {
        auto* label = new platform::Label(Framemain);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setGeometry(pixelRect(2000, row.top, row.width, 300));
        label->setFont(fontOf(ComicSmall));
        giveBorder(*label);
        setColours(*label, QColor(0, 0, 192), QColor(255, 255, 255));
        this->*row.member = label;
    }
}

void frmvantryoptions::buildSettings()
{
    const QFont optionFont = fontOf({"MS Sans Serif", 8.25, false});
    // Win-counter options 1 and 2 sit at tops 480 and 1080; their captions are written by
    // SelectPlaySettings.
    for (std::int16_t i = 1; i <= 2; ++i) {
        auto* option = new platform::OptionButton(Framecounter);
        option->setObjectName(QStringLiteral("wincounter(%1)").arg(i));
        option->setGeometry(pixelRect(120, i == 1 ? 480 : 1080, 1500, 300));
        option->setFont(optionFont);
        setColours(*option, systemText());
        connect(option, &QAbstractButton::clicked, this,
                [this, i](bool Value) { wincounter_Click(i, Value); });
        wincounter.set(i, option);
    }

    struct ScreenSizeRow {
        platform::OptionButton* frmvantryoptions::*member;
        const char* name;
        int top;
        const char* caption;
        void (frmvantryoptions::*handler)(bool);
    };
    // The two screen-size options stand in Frame1, each wired to its own click handler.
    static constexpr ScreenSizeRow sizes[] = {
        {&frmvantryoptions::SSOption1, "SSOption1", 260, "800 X 600 Small",
         &frmvantryoptions::SSOption1_Click},
        {&frmvantryoptions::SSOption2, "SSOption2", 480, "640 X 480  Large",
         &frmvantryoptions::SSOption2_Click},
    };
    for (const ScreenSizeRow& row : sizes) {
        auto* option = new platform::OptionButton(Frame1);
        option->setObjectName(QString::fromLatin1(row.name));
        option->setGeometry(pixelRect(120, row.top, 1650, 300));
        option->setCaption(QString::fromLatin1(row.caption));
        option->setFont(fontOf(ComicSmall));
        setColours(*option, systemText());
        connect(option, &QAbstractButton::clicked, this, row.handler);
        this->*row.member = option;
    }

    Label5 = new platform::Label(Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Only the position is set here. The width is fixed at 1920 twips with word wrap, and the
    // caption is set last, so sizing to the text works from the final width.
    Label5->move(platform::pixelPoint(120, 720));
    Label5->setFont(fontOf({"Comic Sans MS", 9, false}));
    setColours(*Label5, QColor(192, 64, 0));
    Label5->setWordWrap(true);
    Label5->setFixedWidth(platform::pixels(1920));
    Label5->setSizedToText(true);
    Label5->setCaption(QStringLiteral("Note:- Some machines  may not support this function."));

    // Indices run from 0 to 4 but the captions from 1 to 5, spaced 600 twips apart; for example,
    // index 2 sits at left 1320 with caption "3".
    for (std::int16_t i = 0; i <= 4; ++i) {
        auto* option = new platform::OptionButton(Framespeed);
        option->setObjectName(QStringLiteral("setspeed(%1)").arg(i));
        option->setGeometry(pixelRect(120 + 600 * i, 360, 375, 300));
        option->setCaption(QString::number(i + 1));
        option->setFont(optionFont);
        setColours(*option, systemText());
        connect(option, &QAbstractButton::clicked, this, [this, i](bool Value) { setspeed_Click(i, Value); });
        setspeed.set(i, option);
    }

    fastslow = new platform::Label(Framespeed);
    fastslow->setObjectName(QStringLiteral("fastslow"));
    fastslow->setGeometry(pixelRect(120, 720, 2895, 255));
    // The two direction captions share one line, with 30 spaces between them.
    fastslow->setCaption(QStringLiteral("<<<Faster") + QString(30, QLatin1Char(' ')) +
                         QStringLiteral("Slower>>>"));
    fastslow->setFont(fontOf(ComicSmall));
    setColours(*fastslow, systemText());

    speedlab = new platform::Label(Framespeed);
    speedlab->setObjectName(QStringLiteral("speedlab"));
    speedlab->setGeometry(pixelRect(120, 960, 2535, 375));
    speedlab->setFont(fontOf(ComicSmall));
    setColours(*speedlab, QColor(0, 0, 255));
}

void frmvantryoptions::Form_Load()
{
    // Shown before it is filled, and the click plays as it opens.
    show();
    PlayClick();
    // The record is saved before the six slot names are read back from the settings.
    m_vantry.saveRecord();
    CaptionDeleteButton();
    for (int i = 1; i <= 6; ++i) {
        // Each slot's name is read from that slot's player section. An empty name shows "Vacant";
        // any other name shows its shown form in capitals.
        const std::string name =
            ReadSetting(QString::fromStdString(engine::playerSection(QString::number(i).toStdString())),
                        QStringLiteral("currentplayer"))
                .toStdString();
        machine(i)->setPlainCaption(name.empty() ? QStringLiteral("Vacant") : shown(name).toUpper());
    }
    // toInt gives 0 for text that is not a number, so then no slot is selected.
    const int slot = m_PlayerSlot.toInt();
    if (slot >= 1 && slot <= 6)
        machine(slot)->select();
    SelectPlaySettings();
    // The Opening path writes the name either before or after the figures, depending on the game
    // count (see WriteStatistics).
    WriteStatistics(engine::StatisticsPath::Opening);
}

void frmvantryoptions::btnokplayer_Click()
{
    PlayClick();
    m_vantry.saveRecord();
    player1->clear();
    m_vantry.setMainWindowEnabled(true);
    m_vantry.showMainWindow();
    m_vantry.hideCellHighlights();
    // A zero reel speed becomes 1 before the window closes.
    if (m_record.reelspeed == 0)
        m_record.reelspeed = 1;
    Unload();
}

void frmvantryoptions::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/)
{
    // Cancel is never set, so every close is accepted; the window is hidden here, not deleted.
    PlayClick();
    m_vantry.setMainWindowEnabled(true);
    m_vantry.hideCellHighlights();
    // An offer of DOUBLE UP made before the window opened stays withdrawn.
    m_vantry.withdrawDoubleUp();
    // The speed is corrected before the save, so a zero speed is never what gets stored.
    if (m_record.reelspeed == 0)
        m_record.reelspeed = 1;
    m_vantry.saveRecord();
    player1->clear();
    m_vantry.showMainWindow();
    hide();
}

void frmvantryoptions::closeEvent(QCloseEvent* event)
{
    std::int16_t Cancel = 0;
    // 0: the close box; 1: an unload request of the program.
    Form_QueryUnload(Cancel, event->spontaneous() ? 0 : 1);
    event->setAccepted(Cancel == 0);
}

QString frmvantryoptions::ReadSetting(const QString& section, const QString& key)
{
    // Settings are looked up under the window's application name, in the given section and key.
    return m_services.settings.read(Application, section, key);
}

void frmvantryoptions::PlayClick()
{
    m_services.sound.play(m_ClickSound, false);
}

QString frmvantryoptions::NAME() const
{
    // The shown form of the current player's name, in capitals; it is also passed to the engine
    // for the statistics texts.
    return shown(m_record.currentplayer).toUpper();
}

void frmvantryoptions::CaptionCurrentSlot()
{
    const int slot = m_PlayerSlot.toInt();
    // Slot text outside 1 to 6, including non-numeric text that gives 0, leaves every caption
    // unchanged.
    if (slot < 1 || slot > 6)
        return;
    // An empty current name writes "Vacant"; any other writes the capitalised shown name.
    machine(slot)->setPlainCaption(m_record.currentplayer.empty() ? QStringLiteral("Vacant") : NAME());
}

void frmvantryoptions::CaptionDeleteButton()
{
    // Uses the shown name as typed, not in capitals as on the slot buttons.
    Btndeletedetails->setPlainText(QStringLiteral("Delete Currentplayer  (") + shown(m_record.currentplayer) +
                                   QStringLiteral(") Details"));
}

void frmvantryoptions::SelectPlaySettings()
{
    // Only one win-counter button is captioned and selected: ON when winroll is 1, OFF for any
    // other value, 0 included.
    if (m_record.winroll == 1) {
        wincounter(1)->setCaption(QStringLiteral("Wincounter ON "));
        wincounter(1)->select();
    }
    else {
        wincounter(2)->setCaption(QStringLiteral("Wincounter OFF"));
        wincounter(2)->select();
    }
    // Each speed button whose entry in ReelSpeeds equals the record's speed is selected; a speed
    // matching no entry leaves them all unselected.
    for (int i = 0; i <= 4; ++i) {
        if (m_record.reelspeed == ReelSpeeds[static_cast<std::size_t>(i)])
            setspeed(i)->select();
    }
}

bool frmvantryoptions::WriteStatistics(engine::StatisticsPath path)
{
    // Every text comes from the engine for this path; a figure it leaves empty keeps its label's
    // current caption.
    const engine::StatisticsTexts texts = engine::statisticsTexts(path, m_record, NAME().toStdString());
    // In the same order as the statistics rows: games, wager, total won, win/lose, returned,
    // invested.
    platform::Label* const figures[] = {lblgames,   lblwager,    lbltotalwon,
                                        lblwinlose, lblreturned, lblinvested};
    // For example, opening a player with 0 games writes the figures first and the name line after
    // them, while opening with games, or any other path, writes the name first.
    const bool headingsOnly = path == engine::StatisticsPath::Opening && m_record.games == 0;
    // The opening of a player without games writes the name after the figures.
    if (!headingsOnly)
        lblcurrentplayer->setCaption(QString::fromStdString(texts.currentPlayer));
    for (std::size_t i = 0; i < texts.figures.size(); ++i) {
        if (texts.figures[i])
            figures[i]->setCaption(QString::fromStdString(*texts.figures[i]));
    }
    if (headingsOnly)
        lblcurrentplayer->setCaption(QString::fromStdString(texts.currentPlayer));
    // True only when the engine marks no figure as kept.
    return !texts.anyFigureKept();
}
