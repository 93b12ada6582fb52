// The player record with a hand-damaged name of 20 million characters: what
// loading and saving it through the settings file costs, and what a copy of
// the record costs (the lost-connection save keeps one each time the game
// waits for input).

#include "engine/player_record.h"
#include "platform/ini_settings_store.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

const QString Application = QStringLiteral("vesk");
const QString Section = QStringLiteral("player1");
constexpr qsizetype NameLength = 20'000'000;

/// The record's eight values as a save writes them, with a long name of plain letters and a few
/// characters the file escapes.
QList<std::pair<QString, QString>> recordValues(int bank)
{
    QString name(NameLength, QLatin1Char('n'));
    name.replace(0, 5, QStringLiteral("\"A;b\\"));
    QList<std::pair<QString, QString>> values;
    for (const std::string_view key : engine::PlayerRecordKeys) {
        const QString keyText = QString::fromLatin1(key.data(), qsizetype(key.size()));
        values.append({keyText, keyText == QStringLiteral("currentplayer") ? name : QString::number(bank)});
    }
    return values;
}

void SaveRecordWithLongName(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::IniSettingsStore store(folder.filePath(QStringLiteral("vantry.ini")));
    int bank = 0;
    for (auto _ : state) {
        // Each save changes a number, so that each one writes the file.
        state.PauseTiming();
        const auto values = recordValues(++bank);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.writeSection(Application, Section, values));
    }
}
BENCHMARK(SaveRecordWithLongName)->Unit(benchmark::kMillisecond);

void LoadRecordWithLongName(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::IniSettingsStore store(folder.filePath(QStringLiteral("vantry.ini")));
    store.writeSection(Application, Section, recordValues(1));
    for (auto _ : state) {
        engine::PlayerRecord record;
        for (const std::string_view key : engine::PlayerRecordKeys) {
            const QString text =
                store.read(Application, Section, QString::fromLatin1(key.data(), qsizetype(key.size())));
            engine::applyRecordText(record, key, text.toStdString());
        }
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(LoadRecordWithLongName)->Unit(benchmark::kMillisecond);

void KeepRecordWithLongName(benchmark::State& state)
{
    engine::PlayerRecord current;
    engine::applyRecordText(current, "currentplayer", std::string(NameLength, 'n'));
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
