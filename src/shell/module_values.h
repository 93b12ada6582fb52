#pragma once

#include "window_instance.h"

#include "engine/player_record.h"
#include "windows/aboutvantry.h"
#include "windows/frmvantryoptions.h"
#include "windows/vantrypays.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

/// The display size requested last (the display-settings record shared by
/// `ChangeRes` and `RestoreRes`).
struct DisplayRequest {
    int width = 0;
    int height = 0;
};

/// The values that outlive a spin and are shared with the other windows: the
/// current player's record, its slot, the measured screen resolution, the
/// click sound, the last display request and the one instance of each
/// secondary window. Zero (empty) at program start.
struct ModuleValues : engine::PlayerRecord {
    QString PlayerSlot;
    std::int32_t ScreenDpi = 0;
    QByteArray ClickSound;
    DisplayRequest DevMode;
    WindowInstance<::vantrypays> vantrypays;
    WindowInstance<::aboutvantry> aboutvantry;
    WindowInstance<::frmvantryoptions> frmvantryoptions;
};
