// Audits the built-in pictures against the asset list: every picture is
// embedded under its resource path, in its file format, at its pixel size;
// and the pixels that make them read as they should.

#include "asset_paths.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Format { Jpeg, Bmp, Icon };

struct PictureCase {
    QString path;
    Format format;
    int width;
    int height;
};

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.path.toStdString();
}

std::vector<PictureCase> expectedPictures()
{
    std::vector<PictureCase> pictures{
        {assets::windowIcon(), Format::Icon, 30, 30},
        {assets::aboutIcon(), Format::Bmp, 30, 30},
        {assets::cabinet(), Format::Jpeg, 645, 476},
        {assets::lastBetHeading(), Format::Bmp, 187, 19},
        {assets::thisWinHeading(), Format::Bmp, 180, 20},
        {assets::coinsFace(), Format::Jpeg, 82, 42},
        {assets::doubleUpFace(), Format::Jpeg, 92, 79},
        {assets::takeWinFace(), Format::Jpeg, 150, 40},
        {assets::gamblePanel(), Format::Jpeg, 255, 355},
        {assets::redFace(), Format::Jpeg, 64, 26},
        {assets::blackFace(), Format::Jpeg, 64, 26},
        {assets::gambleTakeWinFace(), Format::Jpeg, 100, 26},
        {assets::winBanner(), Format::Jpeg, 150, 30},
        {assets::loseBanner(), Format::Jpeg, 150, 30},
        {assets::payTable(), Format::Jpeg, 500, 378},
    };
    for (int reel = 1; reel <= 5; ++reel)
        pictures.push_back({assets::stripPicture(reel), Format::Jpeg, 100, 2900});
    for (int lines : {1, 5, 10, 15, 20})
        pictures.push_back({assets::playFace(lines), Format::Jpeg, 82, 42});
    for (int coins : {1, 2, 3, 5, 10, 20})
        pictures.push_back({assets::betFace(coins), Format::Jpeg, 82, 42});
    for (int i = 1; i <= 40; ++i)
        pictures.push_back({assets::linepics(i), Format::Bmp, 30, 30});
    for (int i = 1; i <= 13; ++i)
        pictures.push_back({assets::imageList1(i), Format::Bmp, 100, 100});
    for (int i = 1; i <= 24; ++i)
        pictures.push_back({assets::imageList2(i), Format::Bmp, 100, 100});
    for (int i = 1; i <= 5; ++i)
        pictures.push_back({assets::imagelistcards(i), Format::Jpeg, 100, 153});
    for (int i = 6; i <= 9; ++i)
        pictures.push_back({assets::imagelistcards(i), Format::Jpeg, 50, 50});
    return pictures;
}

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int u8(const QByteArray& bytes, qsizetype at)
{
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : -1;
}

int u16be(const QByteArray& bytes, qsizetype at)
{
    return u8(bytes, at) << 8 | u8(bytes, at + 1);
}

int u16le(const QByteArray& bytes, qsizetype at)
{
    return u8(bytes, at) | u8(bytes, at + 1) << 8;
}

std::int32_t i32le(const QByteArray& bytes, qsizetype at)
{
    const auto value =
        static_cast<std::uint32_t>(u16le(bytes, at)) | static_cast<std::uint32_t>(u16le(bytes, at + 2)) << 16;
    return static_cast<std::int32_t>(value);
}

struct Header {
    int width = -1;
    int height = -1;
};

/// The size of a baseline JPEG from its SOF0 frame; nothing when the file has
/// no start-of-image marker or its frame is of another kind (progressive...).
std::optional<Header> baselineJpegHeader(const QByteArray& bytes)
{
    if (u16be(bytes, 0) != 0xffd8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && u8(bytes, at) == 0xff) {
        const int marker = u8(bytes, at + 1);
        if (marker == 0xc0)
            return Header{u16be(bytes, at + 7), u16be(bytes, at + 5)};
        const bool otherFrame =
            marker >= 0xc1 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (otherFrame || marker == 0xda)
            return std::nullopt;
        at += 2 + u16be(bytes, at + 2);
    }
    return std::nullopt;
}

/// The size of a BMP of 24 bits per pixel without compression; nothing otherwise.
std::optional<Header> uncompressedBmp24Header(const QByteArray& bytes)
{
    if (!bytes.startsWith("BM") || i32le(bytes, 14) < 40 || u16le(bytes, 26) != 1 || u16le(bytes, 28) != 24 ||
        i32le(bytes, 30) != 0)
        return std::nullopt;
    const std::int32_t height = i32le(bytes, 22);
    return Header{i32le(bytes, 18), height < 0 ? -height : height};
}

/// The size of an icon file holding exactly one image of 256 colours (8 bits
/// per pixel); nothing otherwise.
std::optional<Header> singleIcon8Header(const QByteArray& bytes)
{
    if (u16le(bytes, 0) != 0 || u16le(bytes, 2) != 1 || u16le(bytes, 4) != 1)
        return std::nullopt;
    const std::int32_t image = i32le(bytes, 18);
    if (u16le(bytes, 12) != 8 || image < 22 || i32le(bytes, image) != 40 || u16le(bytes, image + 14) != 8 ||
        i32le(bytes, image + 16) != 0)
        return std::nullopt;
    const Header entry{u8(bytes, 6), u8(bytes, 7)};
    // The bitmap's height counts its colour rows and its mask rows.
    if (i32le(bytes, image + 4) != entry.width || i32le(bytes, image + 8) != 2 * entry.height)
        return std::nullopt;
    return entry;
}

std::optional<Header> header(Format format, const QByteArray& bytes)
{
    switch (format) {
    case Format::Jpeg:
        return baselineJpegHeader(bytes);
    case Format::Bmp:
        return uncompressedBmp24Header(bytes);
    case Format::Icon:
        return singleIcon8Header(bytes);
    }
    return std::nullopt;
}

class PictureAudit : public ::testing::TestWithParam<PictureCase> {};

// Each picture is embedded, its bytes are of its format with its pixel size, and Qt decodes it to that size.
TEST_P(PictureAudit, IsEmbeddedInItsFormatAtItsSize)
{
    const PictureCase& expected = GetParam();
    const QByteArray bytes = resourceBytes(expected.path);
    ASSERT_FALSE(bytes.isEmpty()) << "not embedded";

    const std::optional<Header> found = header(expected.format, bytes);
    ASSERT_TRUE(found.has_value()) << "not in its format";
    EXPECT_EQ(found->width, expected.width);
    EXPECT_EQ(found->height, expected.height);
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(expected.width, expected.height));
}

std::string caseName(const ::testing::TestParamInfo<PictureCase>& info)
{
    std::string name = info.param.path.section(QLatin1Char('/'), -1).toStdString();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureAudit, ::testing::ValuesIn(expectedPictures()), caseName);

// Nothing else is embedded: the card holder shows the joker's own picture and the
// badges l(1) to l(20) show linepics 1 to 20, so neither has a resource of its own.
TEST(PictureResources, HoldExactlyTheListedPictures)
{
    QSet<QString> expected;
    for (const PictureCase& picture : expectedPictures())
        expected.insert(picture.path);
    QSet<QString> embedded;
    const QString folder = assets::picture(QString()).chopped(1);
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        embedded.insert(it.next());
    EXPECT_EQ(embedded, expected);
}

QImage picture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a == b;
}

// The white of a multiplier badge is left out when it is drawn over a wild frame, so
// every badge frame has a pure white ground round a drawing that is not white.
TEST(MultiplierBadges, StandOnPureWhite)
{
    constexpr int Corner = 6;
    for (int index = 9; index <= 24; ++index) {
        SCOPED_TRACE(assets::imageList2(index).toStdString());
        const QImage badge = picture(assets::imageList2(index));
        ASSERT_FALSE(badge.isNull());
        for (const QPoint origin :
             {QPoint(0, 0), QPoint(badge.width() - Corner, 0), QPoint(0, badge.height() - Corner),
              QPoint(badge.width() - Corner, badge.height() - Corner)})
            for (int y = 0; y < Corner; ++y)
                for (int x = 0; x < Corner; ++x)
                    ASSERT_EQ(badge.pixel(origin + QPoint(x, y)), qRgb(255, 255, 255))
                        << "at " << x << ", " << y;
        int drawn = 0;
        for (int y = 0; y < badge.height(); ++y)
            for (int x = 0; x < badge.width(); ++x)
                drawn += badge.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        EXPECT_GT(drawn, badge.width() * badge.height() / 10);
    }
}

struct Animation {
    const char* name;
    QString (*frame)(int index);
    int first;
    int last;
};

// Every frame of an animation differs from the frame before it, so each animation moves.
TEST(AnimationFrames, ChangeFromFrameToFrame)
{
    const std::array<Animation, 6> animations{{
        {"scatter", assets::imageList1, 1, 12},
        {"wild", assets::imageList2, 1, 8},
        {"x2", assets::imageList2, 9, 12},
        {"x3", assets::imageList2, 13, 16},
        {"x5", assets::imageList2, 17, 20},
        {"x10", assets::imageList2, 21, 24},
    }};
    for (const Animation& animation : animations)
        for (int index = animation.first + 1; index <= animation.last; ++index)
            EXPECT_FALSE(samePixels(picture(animation.frame(index - 1)), picture(animation.frame(index))))
                << animation.name << " frames " << index - 1 << " and " << index;
}

/// Drawing colours of paylines 1 to 19, as stored: &HBBGGRR.
constexpr std::array<std::uint32_t, 19> PaylineColours{
    0xFFFF00, 0x00FF00, 0xC0C0FF, 0xC000C0, 0xFF0000, 0x0040C0, 0x0000FF, 0xFFC0C0, 0xC00000, 0xC0E0FF,
    0xFF00FF, 0x808000, 0x00C0C0, 0xFFC0FF, 0x404080, 0x000080, 0xC0C000, 0x0080FF, 0x00FFFF};

QRgb storedColour(std::uint32_t bbggrr)
{
    return qRgb(int(bbggrr & 0xff), int(bbggrr >> 8 & 0xff), int(bbggrr >> 16 & 0xff));
}

/// A point on a badge's tile, inside its bevel and beside its number.
constexpr QPoint TilePoint(4, 25);

// Lit badge k is a tile in payline k's drawing colour; payline 20's, whose colour is
// payline 4's, is a light orchid instead; the unlit badges are white tiles.
TEST(PaylineBadges, AreTilesInTheirPaylinesColours)
{
    for (int payline = 1; payline <= 19; ++payline)
        EXPECT_EQ(picture(assets::linepics(payline)).pixel(TilePoint),
                  storedColour(PaylineColours.at(std::size_t(payline - 1))))
            << "payline " << payline;

    const QColor orchid = QColor::fromRgb(picture(assets::linepics(20)).pixel(TilePoint));
    EXPECT_NE(orchid.rgb(), storedColour(0xC000C0));
    EXPECT_GT(orchid.lightness(), 160);
    EXPECT_GT(orchid.red(), orchid.green());
    EXPECT_GT(orchid.blue(), orchid.green());

    for (int payline = 1; payline <= 20; ++payline) {
        const QColor tile = QColor::fromRgb(picture(assets::linepics(20 + payline)).pixel(TilePoint));
        EXPECT_GE(tile.lightness(), 235) << "unlit badge of payline " << payline;
        EXPECT_LE(tile.saturation(), 10) << "unlit badge of payline " << payline;
    }
}

} // namespace

namespace {

/// Relative luminance of a colour as seen on screen (sRGB).
double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

/// How far apart two colours stand in brightness: 1 for the same, 21 for black on white.
double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The banners stand on the dark gamble panel: a corner left in the canvas's white
// would show as a bright dot, so each corner carries the banner's edge.
TEST(GambleBanners, CornersAreTheirEdgeNotWhite)
{
    constexpr int Tolerance = 32; // in lightness, for the JPEG's blur
    for (const QString& path : {assets::winBanner(), assets::loseBanner()}) {
        SCOPED_TRACE(path.toStdString());
        const QImage banner = picture(path);
        ASSERT_FALSE(banner.isNull());
        int edgeLightness = 0;
        for (int x = 0; x < banner.width(); ++x)
            edgeLightness += banner.pixelColor(x, 0).lightness();
        edgeLightness /= banner.width();
        const int right = banner.width() - 1;
        const int bottom = banner.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_NEAR(banner.pixelColor(corner).lightness(), edgeLightness, Tolerance)
                << "corner " << corner.x() << ", " << corner.y() << " is "
                << banner.pixelColor(corner).name().toStdString();
    }
}

// The COINS face spells CO in red, I in white and NS in blue on silver: the white I
// reads only with a dark edge on both sides of its stem.
TEST(CoinsFace, WhiteLetterIsEdgedInDark)
{
    const QImage face = picture(assets::coinsFace());
    ASSERT_FALSE(face.isNull());
    constexpr int MiddleOfTheLetters = 21;
    constexpr int Reach = 3; // pixels beside the stem in which its edge lies
    const auto white = [&](int x) { return QColor(face.pixel(x, MiddleOfTheLetters)).lightness() >= 235; };
    const auto darkest = [&](int from, int to) {
        int lightness = 255;
        for (int x = std::max(from, 0); x <= std::min(to, face.width() - 1); ++x)
            lightness = std::min(lightness, QColor(face.pixel(x, MiddleOfTheLetters)).lightness());
        return lightness;
    };
    int first = -1;
    int last = -1;
    for (int x = 4; x < face.width() - 4; ++x)
        if (white(x)) {
            first = first < 0 ? x : first;
            last = x;
        }
    ASSERT_GE(first, 0) << "no white letter across the middle of the word";
    EXPECT_LE(last - first, 4) << "one narrow stem, the I";
    EXPECT_LE(darkest(first - Reach, first - 1), 50) << "left of the I";
    EXPECT_LE(darkest(last + 1, last + Reach), 50) << "right of the I";
}

// During a free-spin series the yellow THIS WIN amount stands, below its heading, where
// the dark purple LAST BET amount stands otherwise: the cabinet behind them lets both read.
TEST(Cabinet, AmountsUnderTheHeadingsStandOutFromTheirGround)
{
    const QImage cabinet = picture(assets::cabinet());
    ASSERT_FALSE(cabinet.isNull());
    const QColor thisWinAmount(255, 255, 0);
    const QColor lastBetAmount(64, 0, 64);
    // Below the headings (20 pixels high), the figures' rows, over the width of five digits.
    const QRect behindTheAmounts(430, 20, 60, 14);
    constexpr double Legible = 3.0;
    for (int y = behindTheAmounts.top(); y <= behindTheAmounts.bottom(); ++y)
        for (int x = behindTheAmounts.left(); x <= behindTheAmounts.right(); ++x) {
            const QColor ground = cabinet.pixelColor(x, y);
            ASSERT_GE(contrastRatio(thisWinAmount, ground), Legible) << "at " << x << ", " << y;
            ASSERT_GE(contrastRatio(lastBetAmount, ground), Legible) << "at " << x << ", " << y;
        }
}

} // namespace
