#pragma once

#include "platform/control_array.h"

#include <cstdint>

namespace platform {
class ImageList;
class PictureBox;
class PictureButton;
} // namespace platform

/// The row of the last five suits drawn in the gamble, oldest on the left.
class PastHistory {
public:
    explicit PastHistory(platform::PictureBox& panel);

    /// Moves the row on for the gamble numbered `gambleCount` in its cycle and
    /// gives the icon of the suit drawn, picture `suitIcon` of `cards`, to its button.
    void update(std::int16_t gambleCount, const platform::ImageList& cards, int suitIcon);

private:
    platform::PictureBox& m_panel;
    platform::ControlArray<platform::PictureButton, 1, 5> historypic;
};
