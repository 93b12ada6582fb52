#pragma once

#include "module_values.h"

#include "platform/services.h"

/// The current player's record in the settings store.
class PlayerRecordStore {
public:
    PlayerRecordStore(ModuleValues& module, platform::Services services) : mod(module), m_services(services)
    {
    }

    void SavePlayerRecord();
    void LoadPlayerRecord();

private:
    ModuleValues& mod;
    platform::Services m_services;
};
