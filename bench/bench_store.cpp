// Saved progress: the cost of one committed write (what a frame that changed one key pays at
// its end) and of one read from the in-memory copy.

#include "engine/store/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder next to the build (so on the disk the game would use), removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::current_path() / "bench-store-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A store the size of a played-through game: a few hundred keys.
void fill(gw::PrefsStore& store) {
    for (int i = 0; i < 100; ++i) {
        store.setInt("Temp_percentage =" + std::to_string(i), i);
        store.setInt("TaskCompleted" + std::to_string(i), i & 1);
    }
    for (int i = 0; i < 60; ++i)
        store.setInt("Star " + std::to_string(i), 2);
    store.setInt("TotalDoller", 500);
    store.setFloat("sensivity", 1.f);
    store.commit();
}

void BM_CommittedWrite(benchmark::State& state) {
    ScratchFolder dir;
    gw::PrefsStore store;
    if (!store.open(dir.path() / "prefs.db")) {
        state.SkipWithError("cannot open the store");
        return;
    }
    fill(store);
    int value = 0;
    for (auto _ : state) {
        store.setInt("TotalDoller", ++value); // a new value every time, so there is a change to write
        if (!store.commit()) {
            state.SkipWithError("commit failed");
            break;
        }
    }
}
BENCHMARK(BM_CommittedWrite)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
    gw::PrefsStore store;
    fill(store);
    const std::vector<std::string> keys = {"TotalDoller", "Temp_percentage =57", "Star 12", "TaskCompleted3"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(keys[i]));
        i = (i + 1) & 3;
    }
}
BENCHMARK(BM_Read);

void BM_ReadFloat(benchmark::State& state) {
    gw::PrefsStore store;
    fill(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getFloat("sensivity"));
}
BENCHMARK(BM_ReadFloat);

} // namespace

BENCHMARK_MAIN();
