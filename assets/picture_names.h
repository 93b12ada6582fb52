#pragma once

// The file name of every built-in picture, grouped as the game loads them.
// This is the one list of them: the build embeds the pictures named here,
// taking every quoted name of this file in its order here (art/art.cmake),
// so nothing but picture names stands in quotes in this file.

#include <array>

namespace assets::picture_names {

// The window icon, the about box's icon and the cabinet.
inline constexpr const char* windowIcon = "icon.ico";
inline constexpr const char* aboutIcon = "about_icon.bmp";
inline constexpr const char* cabinet = "cabinet.jpg";
inline constexpr const char* lastBetHeading = "last_bet.bmp";
inline constexpr const char* thisWinHeading = "this_win.bmp";
inline constexpr const char* coinsFace = "face_coins.jpg";
inline constexpr const char* doubleUpFace = "face_double_up.jpg";
inline constexpr const char* takeWinFace = "face_take_win.jpg";

// The gamble panel.
inline constexpr const char* gamblePanel = "gamble_panel.jpg";
inline constexpr const char* redFace = "face_red.jpg";
inline constexpr const char* blackFace = "face_black.jpg";
inline constexpr const char* gambleTakeWinFace = "face_gamble_take_win.jpg";
inline constexpr const char* winBanner = "banner_win.jpg";
inline constexpr const char* loseBanner = "banner_lose.jpg";

/// The cell a scatter frame ends on, last in `ImageList1`.
inline constexpr const char* blankCell = "blank_cell.bmp";
inline constexpr const char* jokerCard = "card_joker.jpg";
inline constexpr const char* payTable = "paytable.jpg";

/// The strip pictures of reels 1..5.
inline constexpr std::array<const char*, 5> strips{
    "strip_1.jpg", "strip_2.jpg", "strip_3.jpg", "strip_4.jpg", "strip_5.jpg",
};

/// A button face and the number of lines or coins it shows.
struct NumberedFace {
    int number;
    const char* name;
};

/// PLAY 1, 5, 10, 15, 20.
inline constexpr std::array<NumberedFace, 5> playFaces{{
    {1, "face_play_1.jpg"},
    {5, "face_play_5.jpg"},
    {10, "face_play_10.jpg"},
    {15, "face_play_15.jpg"},
    {20, "face_play_20.jpg"},
}};

/// BET 1, 2, 3, 5, 10, 20.
inline constexpr std::array<NumberedFace, 6> betFaces{{
    {1, "face_bet_1.jpg"},
    {2, "face_bet_2.jpg"},
    {3, "face_bet_3.jpg"},
    {5, "face_bet_5.jpg"},
    {10, "face_bet_10.jpg"},
    {20, "face_bet_20.jpg"},
}};

/// `linepics` 1..40: lit badges of paylines 1..20, then unlit badges.
inline constexpr std::array<const char*, 40> linepics{
    "badge_on_01.bmp",  "badge_on_02.bmp",  "badge_on_03.bmp",  "badge_on_04.bmp",  "badge_on_05.bmp",
    "badge_on_06.bmp",  "badge_on_07.bmp",  "badge_on_08.bmp",  "badge_on_09.bmp",  "badge_on_10.bmp",
    "badge_on_11.bmp",  "badge_on_12.bmp",  "badge_on_13.bmp",  "badge_on_14.bmp",  "badge_on_15.bmp",
    "badge_on_16.bmp",  "badge_on_17.bmp",  "badge_on_18.bmp",  "badge_on_19.bmp",  "badge_on_20.bmp",
    "badge_off_01.bmp", "badge_off_02.bmp", "badge_off_03.bmp", "badge_off_04.bmp", "badge_off_05.bmp",
    "badge_off_06.bmp", "badge_off_07.bmp", "badge_off_08.bmp", "badge_off_09.bmp", "badge_off_10.bmp",
    "badge_off_11.bmp", "badge_off_12.bmp", "badge_off_13.bmp", "badge_off_14.bmp", "badge_off_15.bmp",
    "badge_off_16.bmp", "badge_off_17.bmp", "badge_off_18.bmp", "badge_off_19.bmp", "badge_off_20.bmp",
};

/// The scatter frames 1..12, `ImageList1` 1..12.
inline constexpr std::array<const char*, 12> scatterFrames{
    "scatter_01.bmp", "scatter_02.bmp", "scatter_03.bmp", "scatter_04.bmp",
    "scatter_05.bmp", "scatter_06.bmp", "scatter_07.bmp", "scatter_08.bmp",
    "scatter_09.bmp", "scatter_10.bmp", "scatter_11.bmp", "scatter_12.bmp",
};

/// `ImageList2` 1..24: wild frames 1..8, then four frames each of x2, x3, x5, x10.
inline constexpr std::array<const char*, 24> imageList2{
    "wild_01.bmp",          "wild_02.bmp",          "wild_03.bmp",          "wild_04.bmp",
    "wild_05.bmp",          "wild_06.bmp",          "wild_07.bmp",          "wild_08.bmp",
    "multiplier_x2_1.bmp",  "multiplier_x2_2.bmp",  "multiplier_x2_3.bmp",  "multiplier_x2_4.bmp",
    "multiplier_x3_1.bmp",  "multiplier_x3_2.bmp",  "multiplier_x3_3.bmp",  "multiplier_x3_4.bmp",
    "multiplier_x5_1.bmp",  "multiplier_x5_2.bmp",  "multiplier_x5_3.bmp",  "multiplier_x5_4.bmp",
    "multiplier_x10_1.bmp", "multiplier_x10_2.bmp", "multiplier_x10_3.bmp", "multiplier_x10_4.bmp",
};

/// A suit's ace and its suit icon.
struct SuitPictures {
    const char* ace;
    const char* icon;
};

/// Hearts, Clubs, Diamonds, Spades.
inline constexpr std::array<SuitPictures, 4> suits{{
    {"card_ace_hearts.jpg", "suit_hearts.jpg"},
    {"card_ace_clubs.jpg", "suit_clubs.jpg"},
    {"card_ace_diamonds.jpg", "suit_diamonds.jpg"},
    {"card_ace_spades.jpg", "suit_spades.jpg"},
}};

} // namespace assets::picture_names
