#include "asset_paths.h"

namespace assets {

QString picture(const QString& file)
{
    return QStringLiteral(":/pictures/") + file;
}

QString numbered(const char* stem, int n, int width)
{
    return picture(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(n, width, 10, QLatin1Char('0')));
}

// Window icon and about icon.

QString windowIcon()
{
    return picture(QStringLiteral("icon.ico"));
}

QString aboutIcon()
{
    return picture(QStringLiteral("about_icon.bmp"));
}

// The main window.

QString cabinet()
{
    return picture(QStringLiteral("cabinet.jpg"));
}

QString lastBetHeading()
{
    return picture(QStringLiteral("last_bet.bmp"));
}

QString thisWinHeading()
{
    return picture(QStringLiteral("this_win.bmp"));
}

QString stripPicture(int reel)
{
    return numbered("strip", reel, 1) + QStringLiteral(".jpg");
}

QString playFace(int lines)
{
    return picture(QStringLiteral("face_play_%1.jpg").arg(lines));
}

QString betFace(int coins)
{
    return picture(QStringLiteral("face_bet_%1.jpg").arg(coins));
}

QString coinsFace()
{
    return picture(QStringLiteral("face_coins.jpg"));
}

QString doubleUpFace()
{
    return picture(QStringLiteral("face_double_up.jpg"));
}

QString takeWinFace()
{
    return picture(QStringLiteral("face_take_win.jpg"));
}

// The gamble panel.

QString gamblePanel()
{
    return picture(QStringLiteral("gamble_panel.jpg"));
}

QString redFace()
{
    return picture(QStringLiteral("face_red.jpg"));
}

QString blackFace()
{
    return picture(QStringLiteral("face_black.jpg"));
}

QString gambleTakeWinFace()
{
    return picture(QStringLiteral("face_gamble_take_win.jpg"));
}

QString winBanner()
{
    return picture(QStringLiteral("banner_win.jpg"));
}

QString loseBanner()
{
    return picture(QStringLiteral("banner_lose.jpg"));
}

// Image-list images, by list index where the list has one.

QString linepics(int index)
{
    return index <= 20 ? numbered("badge_on", index) + QStringLiteral(".bmp")
                       : numbered("badge_off", index - 20) + QStringLiteral(".bmp");
}

QString imageList1(int index)
{
    return index <= 12 ? numbered("scatter", index) + QStringLiteral(".bmp")
                       : picture(QStringLiteral("blank_cell.bmp"));
}

QString imageList2(int index)
{
    if (index <= 8)
        return numbered("wild", index) + QStringLiteral(".bmp");
    static const char* const signs[] = {"x2", "x3", "x5", "x10"};
    const int badge = (index - 9) / 4;
    const int frame = (index - 9) % 4 + 1;
    return picture(QStringLiteral("multiplier_%1_%2.bmp").arg(QLatin1String(signs[badge])).arg(frame));
}

QString imagelistcards(int index)
{
    static const char* const suits[] = {"hearts", "clubs", "diamonds", "spades"};
    if (index <= 4)
        return picture(QStringLiteral("card_ace_%1.jpg").arg(QLatin1String(suits[index - 1])));
    if (index == 5)
        return picture(QStringLiteral("card_joker.jpg"));
    return picture(QStringLiteral("suit_%1.jpg").arg(QLatin1String(suits[index - 6])));
}

// The pay-table window.

QString payTable()
{
    return picture(QStringLiteral("paytable.jpg"));
}

QString sound(int number)
{
    return QStringLiteral(":/WAVE/RESOURCE_ID_%1").arg(number);
}

} // namespace assets
