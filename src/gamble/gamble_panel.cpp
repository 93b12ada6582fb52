/*
 * Builds the DOUBLE UP panel and runs the gamble on it. The constructor creates the panel hidden,
 * lays out its labels, card holder, banners and buttons in its client area, and wires each button,
 * plus the cabinet's double button, to a handler. doublebutton_Click opens the panel, sets AtRisk
 * and m_staked from the spin's win and takes that stake from the bank. Each bet click then draws a
 * suit, moves the history row on, and either multiplies AtRisk or loses it and closes the panel.
 * TAKE WIN collects through CollectAtRisk, and openGamble and closeOnClosing let a closing game
 * settle an open gamble once.
 */
#include "gamble_panel.h"

#include "asset_paths.h"
#include "cabinet/amount_text.h"
#include "cabinet/cabinet_style.h"
#include "cabinet/displays.h"
#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/checked_arithmetic.h"
#include "engine/closing_settlement.h"
#include "engine/gamble_rules.h"
#include "engine/history_row.h"
#include "engine/player_record.h"
#include "engine/vantry_fields.h"
#include "platform/cabinet_surface.h"
#include "platform/handler_scope.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "platform/twips.h"
#include "presentation/win_count_up.h"

#include <array>

namespace {

using platform::pixelRect;

// Card pictures 1..9: picture 5 is the joker, and 6..9 are the faces of suitbet(1)..suitbet(4),
// since i + FirstSuitIconImage - 1 maps 1 to 6 and 4 to 9.
constexpr int CardPictures = 9;
constexpr int JokerCardImage = 5;
constexpr int FirstSuitIconImage = 6;
// Banner positions are in twips. SlideBanner runs the top from 10 to 4740 at a fixed left.
constexpr int BannerLeft = 700;
constexpr int BannerFirstTop = 10;
constexpr int BannerLastTop = 4740;
// Milliseconds the lost card and banner stay on screen before the panel closes.
constexpr int LossPauseMs = 3000;

// Loads pictures 1..CardPictures in order, so picture(n) is the nth asset.
platform::ImageList cardPictures()
{
    QStringList paths;
    for (int i = 1; i <= CardPictures; ++i)
        paths << assets::imagelistcards(i);
    return platform::ImageList(paths, QColor(192, 192, 192));
}

} // namespace

// m_imagelistcards is filled in the initialiser list, so the joker picture exists before
// piccardholder takes it below.
GamblePanel::GamblePanel(engine::VantryFields& fields, engine::PlayerRecord& record,
                         platform::Services services, Cabinet cabinet, platform::CabinetSurface& surface)
    : m_fields(fields), m_record(record), m_services(services), m_cabinet(cabinet),
      m_imagelistcards(cardPictures())
{
    pandouble = new platform::PictureBox(&surface);
    pandouble->setObjectName(QStringLiteral("pandouble"));
    pandouble->setFlatBorder(true);
    pandouble->setBackColour(QColor(0, 0, 192));
    pandouble->setPicture(QPixmap(assets::gamblePanel()));
    pandouble->move(platform::pixelPoint(1680, 480));
    // One pixel of room on each side for the flat border, which is why children are offset by (1,
    // 1).
    pandouble->resize(pandouble->picture().size() + QSize(2, 2));
    pandouble->hide();
    // Children are placed in the panel's client area, inside its border.
    const QPoint client(1, 1);

    // Geometry is given in twips and converted by pixelRect, then shifted into the client area.
    const auto label = [&](const char* name, int left, int top, int width, int height, QColor colour,
                           const QFont& font) {
        auto* lbl = new platform::Label(pandouble);
        lbl->setObjectName(QString::fromLatin1(name));
        lbl->setGeometry(pixelRect(left, top, width, height).translated(client));
        lbl->setTextColour(colour);
        lbl->setFont(font);
        return lbl;
    };
    risklab = label("risklab", 480, 50, 2895, 400, QColor(255, 255, 0), cabinet::comic(18));
    risklab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblsuit = label("lblsuit", 240, 525, 2610, 405, Qt::white, cabinet::comic(9.75));
    // The bet labels are shown again by doublebutton_Click and hidden on a loss.
    lblsuit->hide();
    lblblackred = label("lblblackred", 240, 750, 2055, 255, QColor(255, 255, 0), cabinet::comic(8.25));
    Lblpasthistory = label("Lblpasthistory", 600, 4400, 2535, 300, QColor(255, 255, 0), cabinet::comic(12));
    Lblpasthistory->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Lblpasthistory->setCaption(QStringLiteral("past history"));

    const auto image = [&](const char* name, int left, int top, const QPixmap& picture) {
        auto* img = new platform::ImageControl(pandouble);
        img->setObjectName(QString::fromLatin1(name));
        img->setPicture(picture);
        img->moveTwips(left, top);
        img->move(img->pos() + client);
        return img;
    };
    piccardholder = image("piccardholder", 1080, 1080, m_imagelistcards.picture(JokerCardImage));
    piccardholder->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Framed at the joker's size plus two pixels. ShowCard keeps this size for every later card.
    piccardholder->resize(piccardholder->picture().size() + QSize(2, 2));
    // The banners start hidden below the panel's contents. SlideBanner moves them up to a top of
    // 10 before sliding them down.
    gamblewin = image("gamblewin", 700, 5000, QPixmap(assets::winBanner()));
    gamblewin->hide();
    gamblelose = image("gamblelose", 720, 5040, QPixmap(assets::loseBanner()));
    gamblelose->hide();

    // An empty face leaves the button bare. The suit buttons get their faces each time DOUBLE UP
    // opens.
    const auto button = [&](const QString& name, int left, int top, int width, int height,
                            const QString& face, auto handler) {
        auto* b = new platform::PictureButton(pandouble);
        b->setObjectName(name);
        b->setGeometry(pixelRect(left, top, width, height).translated(client));
        if (!face.isEmpty())
            b->setFace(QPixmap(face));
        // The button is the connection's context, so the handler goes with the button.
        QObject::connect(b, &QAbstractButton::clicked, b, handler);
        return b;
    };
    // Twip positions of suitbet(1)..suitbet(4), indexed i - 1: left column 240, right 2680, top
    // row 1080, bottom 2640.
    constexpr std::array<std::array<int, 2>, 4> suitAt{
        {{240, 1080}, {2680, 1080}, {240, 2640}, {2680, 2640}}};
    for (int i = suitbet.first(); i <= suitbet.last(); ++i) {
        const auto [left, top] = suitAt[std::size_t(i - 1)];
        // i is captured by value, so each button passes its own index, 1 to 4.
        suitbet.set(i, button(QStringLiteral("suitbet(%1)").arg(i), left, top, 810, 810, QString(),
                              [this, i] { suitbet_Click(std::int16_t(i)); }));
    }
    betred =
        button(QStringLiteral("betred"), 60, 3480, 1020, 450, assets::redFace(), [this] { betred_Click(); });
    cancelbet = button(QStringLiteral("cancelbet"), 1100, 3480, 1560, 450, assets::gambleTakeWinFace(),
                       [this] { cancelbet_Click(); });
    betblack = button(QStringLiteral("betblack"), 2680, 3480, 1020, 450, assets::blackFace(),
                      [this] { betblack_Click(); });
    // The history buttons are made after the bet buttons so they stack above them. The panel is
    // then raised above its siblings on the surface.
    m_history = std::make_unique<PastHistory>(*pandouble);
    pandouble->raise();

    QObject::connect(m_cabinet.controls.doublebutton(), &QAbstractButton::clicked, pandouble,
                     [this] { doublebutton_Click(); });
}

bool GamblePanel::isOpen() const
{
    return pandouble->isVisible();
}

void GamblePanel::doublebutton_Click()
{
    // Marks a handler as running for this call, so close requests and the close box wait until it
    // returns.
    const platform::HandlerScope::Running running;
    engine::VantryFields& f = m_fields;
    m_cabinet.sounds.play(Sound::Click);
    ShowCard(JokerCardImage);
    for (int i = suitbet.first(); i <= suitbet.last(); ++i)
        suitbet(i)->setFace(m_imagelistcards.picture(i + FirstSuitIconImage - 1));
    m_cabinet.reels.hideCells();
    // The free-spin wild animation and the auto-play timer are left running.
    m_cabinet.controls.stopPresentation();
    m_cabinet.countUp.stop();
    m_cabinet.controls.setDoubleUpEnabled(false);
    m_cabinet.controls.lock();
    betred->setEnabled(true);
    betblack->setEnabled(true);
    cancelbet->setEnabled(true);
    pandouble->show();
    gamblewin->hide();
    gamblelose->hide();

    // m_staked keeps what this opening takes from the credit. AtRisk then grows with wins, and
    // TakenWin is cleared so the same win is not staked again.
    f.AtRisk = engine::stakeAtDoubleUp(f.SpinWin, f.TakenWin);
    m_staked = f.AtRisk;
    f.TakenWin = 0;

    m_cabinet.displays.showWin(f.AtRisk);
    lblblackred->show();
    lblsuit->show();
    ShowAmountAtRisk();

    // The stake is widened before it is negated, so even the lowest 32-bit value negates without
    // overflow.
    engine::checkedAdd(m_record.bank, -std::int64_t{f.AtRisk});
    m_cabinet.displays.showCredit(m_record.bank);
    m_cabinet.controls.setKeyPreview(false);
    m_services.events.letQueuedEventsRun();
}

void GamblePanel::cancelbet_Click()
{
    const platform::HandlerScope::Running running;
    m_cabinet.sounds.play(Sound::Win6);
    CollectAtRisk();
}

// Empty while the panel is hidden. Otherwise it reports the stake taken at opening, not the
// current AtRisk.
std::optional<engine::OpenGamble> GamblePanel::openGamble() const
{
    if (pandouble->isHidden())
        return std::nullopt;
    return engine::OpenGamble{m_staked};
}

// Only hides the panel. After this openGamble returns nothing, so a second settlement finds no
// gamble.
void GamblePanel::closeOnClosing()
{
    pandouble->hide();
}

void GamblePanel::CollectAtRisk()
{
    engine::VantryFields& f = m_fields;
    pandouble->hide();
    m_cabinet.controls.setDoubleUpEnabled(false);
    // Passes both the current amount and the stake taken, so the record can tell the gain from the
    // stake being returned.
    engine::CollectAtRisk(m_record, f.AtRisk, m_staked);
    m_cabinet.displays.showCredit(m_record.bank);
    // `lblwin` keeps the money text of the stake that DOUBLE UP gave it.
    m_cabinet.displays.setWinCaption(cabinet::wholeText(f.AtRisk));
    m_cabinet.controls.handBack();
}

void GamblePanel::betred_Click()
{
    PlaceBet({engine::GambleBetKind::Red});
}

void GamblePanel::betblack_Click()
{
    PlaceBet({engine::GambleBetKind::Black});
}

void GamblePanel::suitbet_Click(std::int16_t Index)
{
    PlaceBet({engine::GambleBetKind::Suit, Index});
}

// The count is raised and then wrapped into its cycle before the history row uses it. The drawn
// suit picks both the card picture and the icon.
void GamblePanel::PlaceBet(const engine::GambleBet& bet)
{
    engine::VantryFields& f = m_fields;
    const platform::HandlerScope::Running running;
    const engine::GambleBetTerms terms = engine::betTerms(bet);

    // The second start cuts the first: one click sound, restarted.
    m_cabinet.sounds.play(Sound::Click);
    m_cabinet.sounds.play(Sound::Click);
    gamblewin->hide();
    engine::checkedAdd(f.GambleCount, 1);
    risklab->setCaption(QStringLiteral("At Risk  ") + cabinet::wholeText(f.AtRisk));
    const std::int16_t DrawnSuit = engine::drawnSuit(m_services.random.reseedAndDraw());
    // A suit with no icon leaves the previous icon in place.
    if (const auto icon = engine::suitIconIndex(DrawnSuit))
        SuitIconIndex = *icon;
    f.GambleCount = engine::gambleCountInCycle(f.GambleCount);
    m_history->update(f.GambleCount, m_imagelistcards, SuitIconIndex);
    ShowCard(DrawnSuit);
    // Lets the new card show before the result is played out.
    m_services.events.letQueuedEventsRun();

    // A win keeps the panel open for another bet, with AtRisk multiplied by the bet's terms. For
    // example, a stake of 10 that wins a colour bet (×2 per the labels) becomes 20.
    if (engine::betWins(bet, DrawnSuit)) {
        if (terms.winSound > 0)
            m_cabinet.sounds.play(SoundBank::winSound(terms.winSound));
        // A win that would take the stake past 32 bits leaves it as it was.
        if (const auto won = engine::multipliedStake(f.AtRisk, terms.multiplier))
            f.AtRisk = *won;
        ShowAmountAtRisk();
        SlideBanner(gamblewin);
        return;
    }

    // The stake left the credit when the gamble opened: a loss takes nothing more.
    m_cabinet.controls.setDoubleUpEnabled(false);
    m_cabinet.sounds.play(Sound::NoMoney);
    SlideBanner(gamblelose);
    lblblackred->hide();
    lblsuit->hide();
    risklab->setCaption(QStringLiteral("No Win  "));
    betred->setEnabled(false);
    betblack->setEnabled(false);
    cancelbet->setEnabled(false);
    // Lets the banner and labels paint before the pause, then closes. Because the panel is hidden,
    // openGamble is empty from here on.
    m_services.events.letQueuedEventsRun();
    m_services.events.sleep(LossPauseMs);
    pandouble->hide();
    m_cabinet.displays.showCredit(m_record.bank);
    m_cabinet.displays.setWinCaption(QStringLiteral("No Win"));
    // Only bets whose terms ask for it blank the money win text.
    if (terms.blanksMoneyWinOnLoss)
        m_cabinet.displays.setMoneyWinCaption(QStringLiteral(" "));
    m_cabinet.controls.handBack();
}

// Moves the banner one twip per step from top 10 to 4740, that is 4731 moves, with no pause
// between them. It ends at (700, 4740) inside the border.
void GamblePanel::SlideBanner(platform::ImageControl* banner)
{
    // Panel positions are measured inside its border.
    const QPoint client = pandouble->contentsRect().topLeft();
    for (int top = BannerFirstTop; top <= BannerLastTop; ++top) {
        banner->show();
        banner->moveTwips(BannerLeft, top);
        banner->move(banner->pos() + client);
    }
}

void GamblePanel::ShowAmountAtRisk()
{
    // For example, AtRisk 25 shows a colour win of 50 and a suit win of 100.
    const std::int32_t AtRisk = m_fields.AtRisk;
    risklab->setCaption(QStringLiteral("At Risk  ") + cabinet::wholeText(AtRisk));
    // A win label whose amount would pass 32 bits keeps its previous text.
    if (const auto colourWin = engine::multipliedStake(AtRisk, 2))
        lblblackred->setCaption(QStringLiteral("Black/Red Win = ") + cabinet::wholeText(*colourWin));
    if (const auto suitWin = engine::multipliedStake(AtRisk, 4))
        lblsuit->setCaption(QStringLiteral("Suit Win = ") + cabinet::wholeText(*suitWin));
}

void GamblePanel::ShowCard(int image)
{
    // Every card has the joker's size: the holder keeps its framed size.
    const QSize framed = piccardholder->size();
    // A card of another size would be stretched or cut by the holder's kept size.
    piccardholder->setPicture(m_imagelistcards.picture(image));
    piccardholder->resize(framed);
}
