// Stored data at sizes a hostile or long-lived install reaches: a preference save with
// many keys, the player data with many recents, and a large scripted-input file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/input/script.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "kit/data/player_data.h"

using namespace engine;

namespace {

// One changed value saved (serialise, temporary file, fsync, rename) with N keys stored.
void BM_PreferenceSaveOneChange(benchmark::State& state) {
    std::string dir = files::makeTempDirectory("calmbox-bench");
    Preferences prefs;
    prefs.open(files::join(dir, "preferences.json"));
    for (int i = 0; i < state.range(0); ++i) prefs.setInt("key" + std::to_string(i), i);
    prefs.setString("DataPlayer", std::string(400, 'x'));
    prefs.save();
    int n = 0;
    for (auto _ : state) {
        prefs.setInt("NowSesion", ++n);
        benchmark::DoNotOptimize(prefs.save());
    }
    state.SetComplexityN(state.range(0));
    files::removeAll(dir);
}
BENCHMARK(BM_PreferenceSaveOneChange)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text alone, without the disk.
void BM_PreferenceSerialize(benchmark::State& state) {
    Preferences prefs;
    for (int i = 0; i < state.range(0); ++i) prefs.setInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.serialize());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PreferenceSerialize)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The player data text with N recents read (as at start) and written back (as at every
// change): both linear in the text's size.
void BM_PlayerDataLoadAndSave(benchmark::State& state) {
    PlayerData data = *makeDefaultPlayerData();
    for (int i = 0; i < state.range(0); ++i) {
        const std::string name = "Scene" + std::to_string(i);
        data.inventory->dicRecents->set(name, name);
    }
    const std::string text = toJsonText(data);
    for (auto _ : state) {
        std::string error;
        auto loaded = parsePlayerData(text, error);
        benchmark::DoNotOptimize(toJsonText(*loaded));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayerDataLoadAndSave)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// Loading a scripted-input file of N lines (taps and drags), and feeding every frame.
void BM_InputScriptLoad(benchmark::State& state) {
    std::string dir = files::makeTempDirectory("calmbox-bench");
    std::string path = files::join(dir, "input.txt");
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i)
        text += std::to_string(i) + (i % 2 ? " tap 270 480\n" : " move 1 120.5 300.25\n");
    files::writeAtomic(path, text);
    for (auto _ : state) {
        InputScript script;
        std::string error;
        benchmark::DoNotOptimize(script.load(path, error));
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["events_MB"] = [&] {
        InputScript script;
        std::string error;
        script.load(path, error);
        return static_cast<double>(script.eventCount() * 24) / (1 << 20);
    }();
    files::removeAll(dir);
}
BENCHMARK(BM_InputScriptLoad)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_InputScriptFeedFrame(benchmark::State& state) {
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) text += std::to_string(i) + " tap 270 480\n";
    InputScript script;
    std::string error;
    script.parse(text, error);
    Input input;
    int64_t frame = 0;
    for (auto _ : state) {
        script.feed(++frame % state.range(0), input);
        input.applyEvents(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InputScriptFeedFrame)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
