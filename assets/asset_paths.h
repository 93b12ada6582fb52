#pragma once

// Every built-in picture and sound, by the resource path it is embedded under.

#include <QString>

namespace assets {

/// The resource path of a picture file named in picture_names.h.
QString picture(const QString& file);
QString windowIcon();
QString aboutIcon();
QString cabinet();
QString lastBetHeading();
QString thisWinHeading();
/// The strip pictures of reels 1..5.
QString stripPicture(int reel);
/// PLAY 1, 5, 10, 15, 20 faces of `payline(1..5)`.
QString playFace(int lines);
/// BET 1, 2, 3, 5, 10, 20 faces of `play(1..6)`.
QString betFace(int coins);
QString coinsFace();
QString doubleUpFace();
QString takeWinFace();
QString gamblePanel();
QString redFace();
QString blackFace();
QString gambleTakeWinFace();
QString winBanner();
QString loseBanner();
/// `linepics` 1..40: lit badges of paylines 1..20, then unlit badges.
QString linepics(int index);
/// `ImageList1` 1..13: scatter frames 1..12, then the blank cell.
QString imageList1(int index);
/// `ImageList2` 1..24: wild frames 1..8, then four frames each of x2, x3, x5, x10.
QString imageList2(int index);
/// `imagelistcards` 1..9: aces of Hearts, Clubs, Diamonds, Spades; joker; suit icons in the same order.
QString imagelistcards(int index);
QString payTable();
/// The built-in sounds, "RESOURCE_ID_101" to "RESOURCE_ID_126" of type "WAVE".
QString sound(int number);

} // namespace assets
