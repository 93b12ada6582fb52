// The cabinet as it stands when the window is created: every control with
// its position (twips), picture, font, colours, visibility and state.

#include "vantry.h"

#include "asset_paths.h"
#include "engine/payline_drawing.h"
#include "engine/symbols.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "platform/twips.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>

#include <array>

namespace {

using platform::pixelRect;

// The client area in twips; the surface is fixed to these converted to pixels, and the parked
// flash segments at y 6720 to 6840 lie just below the 6630 bottom edge.
constexpr int ClientWidthTwips = 9585;
constexpr int ClientHeightTwips = 6630;

// Bold unless told otherwise; sizes are fractional points such as 8.25 and 14.25.
QFont cabinetFont(const char* family, double points, bool bold = true)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont comic(double points)
{
    return cabinetFont("Comic Sans MS", points);
}

// Stored colours keep red in the low byte, then green, then blue: 0x800000 gives QColor(0, 0,
// 128), 0x00FFFF gives (255, 255, 0) and 0x004080 gives (128, 64, 0).
QColor fromStored(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// One label of the top displays: member is a pointer to the vantry field that receives the created
// label, so a single loop can build and store every row.
struct LabelRow {
    platform::Label* vantry::*member;
    int left, top, width, height;
    const char* caption;
    std::uint32_t colour; // as stored, &HBBGGRR
    double points;        // 0: the window's font
    const char* family;
    bool centred, sizedToText, visible;
};

// A button's left, top, width and height in twips, plus the path of its face picture.
struct ButtonRow {
    int left, top, width, height;
    QString face;
};

} // namespace

void vantry::buildCabinet()
{
    setWindowTitle(QStringLiteral("slots_Vantry"));
    setWindowIcon(QIcon(assets::windowIcon()));
    // A fixed dialog border: no minimise or maximise button, the close box stays.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The window font: labels whose row has 0 points, and lblblackred through font(), take this
    // 8.25 point bold Comic Sans.
    setFont(comic(8.25));

    surface = new platform::CabinetSurface(this);
    surface->setObjectName(QStringLiteral("cabinet"));
    // White is set for both the background and the text role, so the surface's own text draws
    // white.
    QPalette white = surface->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::white);
    surface->setPalette(white);
    surface->setBackgroundPicture(QPixmap(assets::cabinet()));
    surface->setFixedSize(platform::pixels(ClientWidthTwips), platform::pixels(ClientHeightTwips));
    setCentralWidget(surface);

    // Creation order is stacking order: what draws on the surface first, the
    // controls with windows of their own above it, the gamble panel on top.
    buildImageLists();
    buildBadgesAndSegments();
    buildTopDisplays();
    buildReels();
    buildButtons();
    buildPanels();
    buildGamblePanel();
    buildTimers();
    buildMenu();

    // With a fixed size constraint the window takes its layout's size hint and cannot be resized,
    // so it stays the fixed surface plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void vantry::buildImageLists()
{
    // Builds the paths numbered 1 to count, in order, for one image list.
    const auto paths = [](int count, QString (*path)(int)) {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << path(i);
        return list;
    };
    // Forty line pictures are loaded, of which the badges below use numbers 1 to 20.
    linepics = platform::ImageList(paths(40, assets::linepics), QColor(192, 192, 192));
    ImageList1 = platform::ImageList(paths(13, assets::imageList1), QColor(0, 0, 0));
    ImageList2 = platform::ImageList(paths(24, assets::imageList2), QColor(255, 255, 255));
    imagelistcards = platform::ImageList(paths(9, assets::imagelistcards), QColor(192, 192, 192));
}

void vantry::buildBadgesAndSegments()
{
    // Twenty payline badges, each placed at engine::badgePosition(k) and stored in l under the
    // same 1-based k.
    for (int k = 1; k <= 20; ++k) {
        auto* badge = new platform::ImageControl(surface);
        badge->setObjectName(QStringLiteral("l(%1)").arg(k));
        badge->setPicture(linepics.picture(k));
        const auto [left, top] = engine::badgePosition(k);
        badge->moveTwips(left, top);
        l.set(k, badge);
    }

    // Parked below the client area until the first presentation moves them.
    constexpr std::array<engine::Segment, 6> parked{{{840, 6720, 840, 6840},
                                                     {1080, 6840, 1440, 6840},
                                                     {1800, 6840, 2040, 6840},
                                                     {2400, 6840, 2640, 6840},
                                                     {2880, 6840, 3240, 6840},
                                                     {3480, 6840, 3840, 6840}}};
    // The six Lineflash segments take their parked ends from entries 0 to 5 of the table, stored
    // under 1 to 6.
    for (int i = 1; i <= 6; ++i) {
        platform::LineSegment* segment = surface->addLineSegment();
        const engine::Segment& at = parked[static_cast<std::size_t>(i - 1)];
        segment->setEnds(at.x1, at.y1, at.x2, at.y2);
        Lineflash.set(i, segment);
    }
}

void vantry::buildTopDisplays()
{
    // Static so the table is built once; Lblcurrentwin is the only row that starts hidden, and the
    // free-spin code shows it in place of lbllast.
    static const LabelRow labels[] = {
        {&vantry::PANELBANK, 795, 200, 120, 405, " ", 0x000000, 14.25, "Comic Sans MS", false, true, true},
        {&vantry::Lblcredit, 2300, 0, 1095, 255, "", 0xFF0000, 0, nullptr, false, false, true},
        {&vantry::LABWIN, 3600, 200, 120, 405, " ", 0x800000, 14.25, "Comic Sans MS", true, true, true},
        {&vantry::lblwin, 4500, 0, 855, 255, "", 0xFF0000, 0, nullptr, false, false, true},
        {&vantry::lbllast, 6495, 200, 120, 405, "", 0x400040, 14.25, "Comic Sans MS", false, true, true},
        {&vantry::Lblcurrentwin, 6450, 200, 555, 405, "456", 0x00FFFF, 14.25, "Comic Sans MS", true, true,
         false},
        {&vantry::spinsleft, 3795, 5700, 225, 435, "", 0x004080, 21.75, "Times New Roman", true, true, true},
    };
    // A font is set only for rows with points above 0; the others keep the window's font.
    for (const LabelRow& entry : labels) {
        auto* label = new platform::Label(surface);
        label->setGeometry(pixelRect(entry.left, entry.top, entry.width, entry.height));
        label->setTextColour(fromStored(entry.colour));
        if (entry.points > 0)
            label->setFont(cabinetFont(entry.family, entry.points));
        if (entry.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCaption(QString::fromLatin1(entry.caption));
        label->setSizedToText(entry.sizedToText);
        label->setVisible(entry.visible);
        // Stores the new label in the field named by the row; the object names follow the loop
        // because the rows carry none.
        this->*entry.member = label;
    }
    PANELBANK->setObjectName(QStringLiteral("PANELBANK"));
    Lblcredit->setObjectName(QStringLiteral("Lblcredit"));
    LABWIN->setObjectName(QStringLiteral("LABWIN"));
    lblwin->setObjectName(QStringLiteral("lblwin"));
    lbllast->setObjectName(QStringLiteral("lbllast"));
    Lblcurrentwin->setObjectName(QStringLiteral("Lblcurrentwin"));
    spinsleft->setObjectName(QStringLiteral("spinsleft"));

    // The LAST BET and THIS WIN headings: picture boxes sized to their pictures.
    const auto heading = [this](int left, int top, const QString& picture, bool visible) {
        auto* box = new platform::PictureBox(surface);
        box->setPicture(QPixmap(picture));
        box->move(platform::pixelPoint(left, top));
        box->resize(box->picture().size());
        box->setVisible(visible);
        return box;
    };
    LABLASTBET = heading(5380, 0, assets::lastBetHeading(), true);
    LABTHISWIN = heading(5460, 0, assets::thisWinHeading(), false);
}

void vantry::buildReels()
{
    // Entry 0 is unused so that reel r reads windowLeft[r] directly; reel 1 starts at 800 twips.
    constexpr std::array<int, 6> windowLeft{0, 800, 2430, 4090, 5750, 7390};
    for (int r = 1; r <= engine::ReelCount; ++r) {
        auto* window = new platform::PictureBox(surface);
        window->setObjectName(QStringLiteral("Picture%1").arg(r));
        window->setGeometry(pixelRect(windowLeft[static_cast<std::size_t>(r)], 800, 1500, 4500));
        window->setBackColour(r == 1 ? QColor(255, 128, 0) : QColor(255, 0, 0));
        reelWindow.set(r, window);

        auto* strip = new platform::ImageControl(window);
        strip->setObjectName(QStringLiteral("reel%1").arg(r));
        strip->setPicture(QPixmap(assets::stripPicture(r)));
        strip->moveTwips(0, r == 1 ? 0 : -45);
        reelStrip.set(r, strip);

        // The cell boxes of the reel's top, middle and bottom rows, above the strip.
        for (int row = engine::Top; row <= engine::Bottom; ++row) {
            const int cell = engine::cellNumber(r, row);
            auto* box = new platform::PictureBox(window);
            box->setObjectName(QStringLiteral("flasher(%1)").arg(cell));
            box->setGeometry(pixelRect(0, row * engine::CellTwips, 1500, 1500));
            box->setBackColour(palette().color(QPalette::Base));
            box->hide();
            flasher.set(cell, box);
        }
    }
    // The named fields point at the same widgets as the reelWindow and reelStrip entries.
    Picture1 = reelWindow(1);
    Picture2 = reelWindow(2);
    Picture3 = reelWindow(3);
    Picture4 = reelWindow(4);
    Picture5 = reelWindow(5);
    reel1 = reelStrip(1);
    reel2 = reelStrip(2);
    reel3 = reelStrip(3);
    reel4 = reelStrip(4);
    reel5 = reelStrip(5);
}

void vantry::buildButtons()
{
    // Each button gets a single space as text over its face picture.
    const auto button = [this](const ButtonRow& entry, const QString& name) {
        auto* b = new platform::PictureButton(surface);
        b->setObjectName(name);
        b->setGeometry(pixelRect(entry.left, entry.top, entry.width, entry.height));
        b->setFace(QPixmap(entry.face));
        b->setText(QStringLiteral(" "));
        return b;
    };

    // Line buttons 1 to 5 carry the faces for 1, 5, 10, 15 and 20 lines, the counts linesOfButton
    // gives those indexes.
    const ButtonRow paylineButtons[] = {
        {135, 5400, 1305, 600, assets::playFace(1)},   {1450, 5400, 1310, 600, assets::playFace(5)},
        {2770, 5400, 1305, 600, assets::playFace(10)}, {4090, 5400, 1310, 600, assets::playFace(15)},
        {5415, 5400, 1305, 600, assets::playFace(20)},
    };
    for (int i = 1; i <= 5; ++i) {
        payline.set(i, button(paylineButtons[i - 1], QStringLiteral("payline(%1)").arg(i)));
        // i is captured by value, so each button passes its own 1-based index.
        connect(payline(i), &QAbstractButton::clicked, this, [this, i] { payline_Click(std::int16_t(i)); });
    }
    COINSIN = button({6735, 5400, 1360, 600, assets::coinsFace()}, QStringLiteral("COINSIN"));
    connect(COINSIN, &QAbstractButton::clicked, this, [this] { COINSIN_Click(); });

    // Bet buttons 1 to 6 carry the faces for bets 1, 2, 3, 5, 10 and 20.
    const ButtonRow betButtons[] = {
        {135, 6000, 1305, 600, assets::betFace(1)},   {1450, 6000, 1310, 600, assets::betFace(2)},
        {2770, 6000, 1305, 600, assets::betFace(3)},  {4090, 6000, 1305, 600, assets::betFace(5)},
        {5415, 6000, 1305, 600, assets::betFace(10)}, {6735, 6000, 1360, 600, assets::betFace(20)},
    };
    for (int i = 1; i <= 6; ++i) {
        play.set(i, button(betButtons[i - 1], QStringLiteral("play(%1)").arg(i)));
        connect(play(i), &QAbstractButton::clicked, this, [this, i] { play_Click(std::int16_t(i)); });
    }

    doublebutton = button({8100, 5400, 1400, 1200, assets::doubleUpFace()}, QStringLiteral("doublebutton"));
    // Starts disabled; HandOver enables it after a base-game spin with a win above 0.
    doublebutton->setEnabled(false);
    connect(doublebutton, &QAbstractButton::clicked, this, [this] { doublebutton_Click(); });
    takewin = button({5520, 5640, 2115, 600, assets::takeWinFace()}, QStringLiteral("takewin"));
    // Hidden until AccountSeriesSpin enables and shows it when a free-spin series is completed.
    takewin->hide();
    connect(takewin, &QAbstractButton::clicked, this, [this] { takewin_Click(); });
}

void vantry::buildPanels()
{
    pannomoney = new platform::Panel(surface, Qt::white, QColor(255, 0, 0));
    pannomoney->setObjectName(QStringLiteral("pannomoney"));
    pannomoney->setGeometry(pixelRect(2280, 2640, 4935, 615));
    pannomoney->setFont(comic(14.25));
    pannomoney->setText(QStringLiteral("Not enough credit !"));
    pannomoney->hide();
    // Drawn above the reel windows it crosses: it is there to be read.
    pannomoney->raise();
}

void vantry::buildGamblePanel()
{
    pandouble = new platform::PictureBox(surface);
    pandouble->setObjectName(QStringLiteral("pandouble"));
    pandouble->setFlatBorder(true);
    pandouble->setBackColour(QColor(0, 0, 192));
    pandouble->setPicture(QPixmap(assets::gamblePanel()));
    pandouble->move(platform::pixelPoint(1680, 480));
    // Two extra pixels make room for a one-pixel border on each side, which is why children are
    // offset by (1, 1).
    pandouble->resize(pandouble->picture().size() + QSize(2, 2));
    pandouble->hide();
    // Children are placed in the panel's client area, inside its border.
    const QPoint client(1, 1);

    // Geometry is given in twips, converted to pixels, then moved inside the border.
    const auto label = [&](int left, int top, int width, int height, QColor colour, const QFont& font) {
        auto* lbl = new platform::Label(pandouble);
        lbl->setGeometry(pixelRect(left, top, width, height).translated(client));
        lbl->setTextColour(colour);
        lbl->setFont(font);
        return lbl;
    };
    risklab = label(480, 50, 2895, 400, QColor(255, 255, 0), comic(18));
    risklab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblsuit = label(240, 525, 2610, 405, Qt::white, comic(9.75));
    lblsuit->hide();
    lblblackred = label(240, 750, 2055, 255, QColor(255, 255, 0), font());
    Lblpasthistory = label(600, 4400, 2535, 300, QColor(255, 255, 0), comic(12));
    Lblpasthistory->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Lblpasthistory->setCaption(QStringLiteral("past history"));

    // moveTwips places the image by twips, so the border offset is added to the resulting pixel
    // position afterwards.
    const auto image = [&](int left, int top, const QPixmap& picture) {
        auto* img = new platform::ImageControl(pandouble);
        img->setPicture(picture);
        img->moveTwips(left, top);
        img->move(img->pos() + client);
        return img;
    };
    // The card holder shows picture 5 of the card list; its box frame draws one pixel on each
    // side, hence the extra two pixels.
    piccardholder = image(1080, 1080, imagelistcards.picture(5));
    piccardholder->setFrameStyle(QFrame::Box | QFrame::Plain);
    piccardholder->resize(piccardholder->picture().size() + QSize(2, 2));
    gamblewin = image(700, 5000, QPixmap(assets::winBanner()));
    gamblewin->hide();
    gamblelose = image(720, 5040, QPixmap(assets::loseBanner()));
    gamblelose->hide();

    // An empty face leaves the button without a picture; the suit and history buttons are made
    // this way.
    const auto button = [&](int left, int top, int width, int height, const QString& face) {
        auto* b = new platform::PictureButton(pandouble);
        b->setGeometry(pixelRect(left, top, width, height).translated(client));
        if (!face.isEmpty())
            b->setFace(QPixmap(face));
        return b;
    };
    // The four suit buttons form a two-by-two grid of 810-twip squares.
    constexpr std::array<std::array<int, 2>, 4> suitAt{
        {{240, 1080}, {2680, 1080}, {240, 2640}, {2680, 2640}}};
    for (int i = 1; i <= 4; ++i) {
        suitbet.set(i, button(suitAt[i - 1][0], suitAt[i - 1][1], 810, 810, QString()));
        suitbet(i)->setObjectName(QStringLiteral("suitbet(%1)").arg(i));
        connect(suitbet(i), &QAbstractButton::clicked, this, [this, i] { suitbet_Click(std::int16_t(i)); });
    }
    betred = button(60, 3480, 1020, 450, assets::redFace());
    betred->setObjectName(QStringLiteral("betred"));
    connect(betred, &QAbstractButton::clicked, this, [this] { betred_Click(); });
    cancelbet = button(1100, 3480, 1560, 450, assets::gambleTakeWinFace());
    cancelbet->setObjectName(QStringLiteral("cancelbet"));
    connect(cancelbet, &QAbstractButton::clicked, this, [this] { cancelbet_Click(); });
    betblack = button(2680, 3480, 1020, 450, assets::blackFace());
    betblack->setObjectName(QStringLiteral("betblack"));
    connect(betblack, &QAbstractButton::clicked, this, [this] { betblack_Click(); });
    constexpr std::array<int, 5> historyLeft{360, 960, 1560, 2160, 2760};
    // The five history buttons start disabled and hidden.
    for (int i = 1; i <= 5; ++i) {
        auto* b = button(historyLeft[i - 1], 3960, 495, 495, QString());
        b->setObjectName(QStringLiteral("historypic(%1)").arg(i));
        b->setEnabled(false);
        b->hide();
        historypic.set(i, b);
    }
    // Raised above every sibling on the surface, including pannomoney, which was raised earlier.
    pandouble->raise();
}

void vantry::buildTimers()
{
    // Every timer is owned by the window and runs its tick at the given interval in milliseconds;
    // Timerwincounter's 100 ms gives ten count-up ticks a second, and Timerrespin waits 4 seconds.
    const auto timer = [this](int intervalMs, std::function<void()> tick) {
        return new platform::IntervalTimer(this, intervalMs, std::move(tick));
    };
    Timer1 = timer(200, [this] { Timer1_Timer(); });
    Timer2 = timer(200, [this] { Timer2_Timer(); });
    Timer4 = timer(100, [this] { Timer4_Timer(); });
    timerwild = timer(200, [this] { timerwild_Timer(); });
    Timerwincounter = timer(100, [this] { Timerwincounter_Timer(); });
    Timerrespin = timer(4000, [this] { Timerrespin_Timer(); });
}

void vantry::buildMenu()
{
    QMenuBar* bar = menuBar();
    // Actions go straight onto the menu bar, and each trigger passes its handler's member pointer
    // to RunMenuCommand rather than calling it directly.
    const auto item = [bar](const QString& caption, void (vantry::*handler)(), vantry* window) {
        QAction* action = bar->addAction(caption);
        QObject::connect(action, &QAction::triggered, window,
                         [window, handler] { window->RunMenuCommand(handler); });
        return action;
    };
    mnuabout = item(QStringLiteral("&about"), &vantry::mnuabout_Click, this);
    mnuptble = item(QStringLiteral("&Paytable"), &vantry::mnuptble_Click, this);
    mnuplayer = item(QStringLiteral("Options"), &vantry::mnuplayer_Click, this);
    mnuquickcredit = item(QStringLiteral("Quick Credit"), &vantry::mnuquickcredit_Click, this);
    mnuexit = item(QStringLiteral("&exit"), &vantry::mnuexit_Click, this);
}
