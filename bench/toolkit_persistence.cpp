/*
 * Measures what saving and loading one small behaviour costs, and the text codecs on their own.
 * BenchScene wires a scene, a temporary store and a wallet together; the wallet benchmarks go
 * through all of it, while the vector and entry benchmarks work on plain strings without a scene
 * or store. The store has to be made current before the wallet is used and withdrawn before it
 * closes.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "toolkit/serialization/SerializableSingleBehaviour.h"
#include "toolkit/serialization/SerializationUtils.h"
#include "toolkit/serialization/StoredEntry.h"

namespace {

// The wallet's shape: one integer member, saved with a flush after every coin change.
class BenchWallet : public SerializableSingleBehaviour<BenchWallet> {
public:
    int32_t _totalCoins = 0;
    static void DescribeMembers(MemberList<BenchWallet>& members) {
        members.Field("_totalCoins", &BenchWallet::_totalCoins);
    }
};

struct BenchScene {
    BenchScene() {
        folder =
            std::filesystem::temp_directory_path() / ("wallop-toolkit-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        store = engine::KeyValueStore::Open(folder);
        engine::KeyValueStore::SetCurrent(store.get());
        wallet = &scene.CreateObject("Wallet").AddComponent<BenchWallet>();
        // The member name here has to match the one registered in DescribeMembers.
        wallet->_settings = SerializableBehaviour::SerializationSettings{"wallet", {"_totalCoins"}};
    }
    ~BenchScene() {
        // Members are destroyed after this body, so the scene and its wallet outlive the store.
        // Clearing the current store first means nothing can reach a closed one through that
        // pointer.
        engine::KeyValueStore::SetCurrent(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> store;
    engine::Scene scene;
    BenchWallet* wallet = nullptr;
};

void BM_WalletSave(benchmark::State& state) {
    BenchScene bench;
    const bool flush = state.range(0) != 0;
    for (auto _ : state) {
        // The value changes each time, so no save repeats the previous one.
        ++bench.wallet->_totalCoins;
        bench.wallet->Save(flush);
    }
}
BENCHMARK(BM_WalletSave)->Arg(0)->Arg(1)->ArgName("flush");

void BM_WalletLoad(benchmark::State& state) {
    BenchScene bench;
    bench.wallet->_totalCoins = 123456;
    // Gives Load a saved value to find; this write is outside the timed loop.
    bench.wallet->Save(false);
    for (auto _ : state) bench.wallet->Load();
}
BENCHMARK(BM_WalletLoad);

void BM_CodecVector3RoundTrip(benchmark::State& state) {
    const engine::Vector3 value(1.25f, -0.5f, 1234.5678f);
    for (auto _ : state) {
        const std::string text = SerializationUtils::FromVector3ToString(value);
        benchmark::DoNotOptimize(SerializationUtils::FromStringToVector3(text));
    }
}
BENCHMARK(BM_CodecVector3RoundTrip);

void BM_SplitStoredEntry(benchmark::State& state) {
    // Three name!value entries ended by semicolons; the middle value holds commas and spaces,
    // which must not split it.
    const std::string entry = "_totalCoins!250;Position!(1.0000000, 0.5000000, -2.0000000);name!player one;";
    for (auto _ : state) benchmark::DoNotOptimize(toolkit::SplitStoredEntry(entry));
}
BENCHMARK(BM_SplitStoredEntry);

}  // namespace
