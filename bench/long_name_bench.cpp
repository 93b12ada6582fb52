// The player record with a hand-damaged name of 20 million characters: what
// the game's own save and load of it through the settings file cost, and
// what a copy of the record costs (the lost-connection save keeps one each
// time the game waits for input).

#include "shell/module_values.h"
#include "shell/player_record_store.h"

#include "engine/player_record.h"
#include "platform/ini_settings_store.h"
#include "support/fake_services.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

constexpr std::size_t NameLength = 20'000'000;

/// Plain letters with a few characters that the file escapes.
std::string longName()
{
    std::string name(NameLength, 'n');
    name.replace(0, 5, "\"A;b\\");
    return name;
}

/// Slot 1 of a real settings file, every other service a double.
struct RecordInFile {
    RecordInFile() { mod.PlayerSlot = QStringLiteral("1"); }

    platform::Services services() { return fakes.services(store); }

    QTemporaryDir folder;
    platform::IniSettingsStore store{folder.filePath(QStringLiteral("vantry.ini"))};
    testing_support::FakeServices fakes;
    ModuleValues mod;
};

void SaveRecordWithLongName(benchmark::State& state)
{
    RecordInFile file;
    engine::applyRecordText(file.mod, "currentplayer", longName());
    PlayerRecordStore records(file.mod, file.services());
    for (auto _ : state) {
        // Each save changes a number, so that each one writes the file.
        ++file.mod.bank;
        records.SavePlayerRecord();
    }
}
BENCHMARK(SaveRecordWithLongName)->Unit(benchmark::kMillisecond);

void LoadRecordWithLongName(benchmark::State& state)
{
    RecordInFile file;
    engine::applyRecordText(file.mod, "currentplayer", longName());
    PlayerRecordStore(file.mod, file.services()).SavePlayerRecord();
    for (auto _ : state) {
        ModuleValues loaded;
        loaded.PlayerSlot = file.mod.PlayerSlot;
        PlayerRecordStore(loaded, file.services()).LoadPlayerRecord();
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(LoadRecordWithLongName)->Unit(benchmark::kMillisecond);

void KeepRecordWithLongName(benchmark::State& state)
{
    engine::PlayerRecord current;
    engine::applyRecordText(current, "currentplayer", longName());
    std::optional<engine::PlayerRecord> kept;
    for (auto _ : state) {
        // A new copy each time, as the lost-connection save makes it.
        kept = engine::PlayerRecord(current);
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(KeepRecordWithLongName)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
