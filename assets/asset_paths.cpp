/*
 * Maps each built-in picture and sound to its Qt resource path. Picture file names come from
 * picture_names.h, and picture() prefixes them with ":/pictures/". Indexed lists are 1-based, and
 * each index is passed to checks::checkIndex with the list's range and a label before the list is
 * read.
 */
#include "asset_paths.h"

#include "picture_names.h"

#include "checks/index_check.h"

#include <algorithm>
#include <array>

namespace assets {

namespace {

QString named(const char* name)
{
    return picture(QString::fromLatin1(name));
}

/// Entry 1..N of a list of names.
template <std::size_t N> QString listed(const std::array<const char*, N>& names, int index, const char* what)
{
    // Index 1 is the first name, and the check comes before the array is read.
    checks::checkIndex(index, 1, int(N), what);
    return named(names[static_cast<std::size_t>(index - 1)]);
}

/// The face showing `number`.
template <std::size_t N>
QString numberedFace(const std::array<picture_names::NumberedFace, N>& faces, int number, const char* what)
{
    // A number missing from the table leaves face at end(), whose position N + 1 lies outside the
    // 1..N range checked next.
    const auto face =
        std::find_if(faces.begin(), faces.end(),
                     [number](const picture_names::NumberedFace& f) { return f.number == number; });
    checks::checkIndex(int(face - faces.begin()) + 1, 1, int(N), what);
    return named(face->name);
}

} // namespace

QString picture(const QString& file)
{
    return QStringLiteral(":/pictures/") + file;
}

QString windowIcon()
{
    return named(picture_names::windowIcon);
}

QString aboutIcon()
{
    return named(picture_names::aboutIcon);
}

QString cabinet()
{
    return named(picture_names::cabinet);
}

QString lastBetHeading()
{
    return named(picture_names::lastBetHeading);
}

QString thisWinHeading()
{
    return named(picture_names::thisWinHeading);
}

QString stripPicture(int reel)
{
    return listed(picture_names::strips, reel, "strip picture");
}

QString playFace(int lines)
{
    return numberedFace(picture_names::playFaces, lines, "PLAY face");
}

QString betFace(int coins)
{
    return numberedFace(picture_names::betFaces, coins, "BET face");
}

QString coinsFace()
{
    return named(picture_names::coinsFace);
}

QString doubleUpFace()
{
    return named(picture_names::doubleUpFace);
}

QString takeWinFace()
{
    return named(picture_names::takeWinFace);
}

QString gamblePanel()
{
    return named(picture_names::gamblePanel);
}

QString redFace()
{
    return named(picture_names::redFace);
}

QString blackFace()
{
    return named(picture_names::blackFace);
}

QString gambleTakeWinFace()
{
    return named(picture_names::gambleTakeWinFace);
}

QString winBanner()
{
    return named(picture_names::winBanner);
}

QString loseBanner()
{
    return named(picture_names::loseBanner);
}

QString linepics(int index)
{
    return listed(picture_names::linepics, index, "linepics image");
}

QString imageList1(int index)
{
    const int frames = int(picture_names::scatterFrames.size());
    // Index 13, one past the 12 scatter frames, is the blank cell. Every other index goes through
    // the frame list's 1..12 check, so 14 falls outside its range.
    return index == frames + 1 ? named(picture_names::blankCell)
                               : listed(picture_names::scatterFrames, index, "ImageList1 image");
}

QString imageList2(int index)
{
    return listed(picture_names::imageList2, index, "ImageList2 image");
}

QString imagelistcards(int index)
{
    const int suits = int(picture_names::suits.size());
    // Indexes 1..4 are the aces, 5 is the joker and 6..9 are the suit icons: index 6 reads suits[6
    // - 4 - 2], the Hearts icon.
    checks::checkIndex(index, 1, 2 * suits + 1, "imagelistcards image");
    if (index <= suits)
        return named(picture_names::suits[static_cast<std::size_t>(index - 1)].ace);
    if (index == suits + 1)
        return named(picture_names::jokerCard);
    return named(picture_names::suits[static_cast<std::size_t>(index - suits - 2)].icon);
}

QString payTable()
{
    return named(picture_names::payTable);
}

QString sound(int number)
{
    // The number is placed as given, with no range check: 101 gives ":/WAVE/RESOURCE_ID_101".
    return QStringLiteral(":/WAVE/RESOURCE_ID_%1").arg(number);
}

} // namespace assets
