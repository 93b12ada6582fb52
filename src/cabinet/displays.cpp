// The top displays: their layout, and the amounts they show.

#include "displays.h"

#include "amount_text.h"
#include "asset_paths.h"
#include "platform/cabinet_surface.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/stored_colour.h"
#include "platform/twips.h"

// Builds the labels from one table and then the two heading picture boxes, all as children of
// `surface`, so every member pointer is set before any show or set method runs.
Displays::Displays(platform::CabinetSurface& surface)
{
    // One row per label: `member` names the field the loop fills, and the numbers give the
    // rectangle that platform::pixelRect converts.
    struct LabelRow {
        platform::Label* Displays::*member;
        const char* name;
        int left, top, width, height;
        const char* caption;
        std::uint32_t colour; // as stored, &HBBGGRR
        double points;        // 0: the window's font
        const char* family;
        bool centred, sizedToText, visible;
    };
    // Lblcurrentwin starts hidden; only showSeriesHeadings(true) reveals it, and its caption stays
    // as given here until setCurrentWin replaces it.
    static const LabelRow labels[] = {
        {&Displays::PANELBANK, "PANELBANK", 795, 200, 120, 405, " ", 0x000000, 14.25, "Comic Sans MS", false,
         true, true},
        {&Displays::Lblcredit, "Lblcredit", 2300, 0, 1095, 255, "", 0xFF0000, 0, nullptr, false, false, true},
        {&Displays::LABWIN, "LABWIN", 3600, 200, 120, 405, " ", 0x800000, 14.25, "Comic Sans MS", true, true,
         true},
        {&Displays::lblwin, "lblwin", 4500, 0, 855, 255, "", 0xFF0000, 0, nullptr, false, false, true},
        {&Displays::lbllast, "lbllast", 6495, 200, 120, 405, "", 0x400040, 14.25, "Comic Sans MS", false,
         true, true},
        {&Displays::Lblcurrentwin, "Lblcurrentwin", 6450, 200, 555, 405, "456", 0x00FFFF, 14.25,
         "Comic Sans MS", true, true, false},
        {&Displays::spinsleft, "spinsleft", 3795, 5700, 225, 435, "", 0x004080, 21.75, "Times New Roman",
         true, true, true},
    };
    for (const LabelRow& entry : labels) {
        auto* label = new platform::Label(&surface);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(platform::pixelRect(entry.left, entry.top, entry.width, entry.height));
        label->setTextColour(platform::storedColour(entry.colour));
        // A row with points 0 keeps the window's font, and its family is never read, so those rows
        // can hold nullptr.
        if (entry.points > 0)
            label->setFont(platform::controlFont(entry.family, entry.points));
        // Rows that are not centred keep the label's default alignment.
        if (entry.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCaption(QString::fromLatin1(entry.caption));
        label->setSizedToText(entry.sizedToText);
        label->setVisible(entry.visible);
        // Assigns through the member pointer, so the table's row order does not matter to which
        // field gets which label.
        this->*entry.member = label;
    }

    // The LAST BET and THIS WIN headings: picture boxes sized to their pictures.
    const auto heading = [&surface](const char* name, int left, int top, const QString& picture,
                                    bool visible) {
        // The picture is loaded from its path and the box is resized to it, so each heading's size
        // follows its image, not a fixed rectangle.
        auto* box = new platform::PictureBox(&surface);
        box->setObjectName(QString::fromLatin1(name));
        box->setPicture(QPixmap(picture));
        box->move(platform::pixelPoint(left, top));
        box->resize(box->picture().size());
        box->setVisible(visible);
        return box;
    };
    LABLASTBET = heading("LABLASTBET", 5380, 0, assets::lastBetHeading(), true);
    // Starts in the non-series state: LAST BET and its amount visible, THIS WIN hidden, as
    // showSeriesHeadings(false) leaves them.
    LABTHISWIN = heading("LABTHISWIN", 5460, 0, assets::thisWinHeading(), false);
}

void Displays::showCredit(std::int64_t bank)
{
    // Both displays take the same amount, one as whole coins and one as money.
    PANELBANK->setCaption(cabinet::wholeText(bank));
    Lblcredit->setCaption(cabinet::moneyText(bank));
}

void Displays::clearCredit()
{
    // Empty captions leave both displays blank until showCredit sets them again.
    PANELBANK->setCaption(QString());
    Lblcredit->setCaption(QString());
}

void Displays::showWin(std::int64_t amount)
{
    LABWIN->setCaption(cabinet::wholeText(amount));
    lblwin->setCaption(cabinet::moneyText(amount));
}

void Displays::setWinCaption(const QString& caption)
{
    // Changes only the coin display; the money display keeps whatever it last showed.
    LABWIN->setCaption(caption);
}

void Displays::setMoneyWinCaption(const QString& caption)
{
    lblwin->setCaption(caption);
}

void Displays::showLastBet(std::int64_t stake)
{
    lbllast->setCaption(cabinet::wholeText(stake));
}

void Displays::setCurrentWin(const QString& caption)
{
    Lblcurrentwin->setCaption(caption);
}

void Displays::showSeriesHeadings(bool series)
{
    // Each heading is shown or hidden together with its amount, and exactly one pair is visible
    // after each call.
    LABLASTBET->setVisible(!series);
    lbllast->setVisible(!series);
    LABTHISWIN->setVisible(series);
    Lblcurrentwin->setVisible(series);
}

void Displays::showSpinsLeft(const QString& caption)
{
    // Shown before the caption changes, so a hidden count comes back with the new text.
    spinsleft->show();
    spinsleft->setCaption(caption);
}

void Displays::hideSpinsLeft()
{
    // Leaves the caption as it was; the next showSpinsLeft replaces it.
    spinsleft->hide();
}
