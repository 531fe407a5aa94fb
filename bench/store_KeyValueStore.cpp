/*
 * Measures the key-value store's writes, reads and opening against a real folder on disk. Every
 * benchmark owns a BenchStore, which starts from an empty folder and deletes it at the end, so no
 * run sees another's keys.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {

// A store in a fresh temp folder, removed afterwards.
struct BenchStore {
    BenchStore() {
        // The process id keeps benchmark processes running at once out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("wallop-store-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        store = engine::KeyValueStore::Open(folder);
    }
    ~BenchStore() {
        // The store is closed before its folder is deleted beneath it.
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> store;
};

// Each Set is its own committed transaction: this is the price of never losing a write.
void BM_StoreSetInt(benchmark::State& state) {
    BenchStore bench;
    int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->SetInt("score", ++i));
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreSetStringManyKeys(benchmark::State& state) {
    BenchStore bench;
    int i = 0;
    // The keys cycle through 500 names, so after the first 500 writes each Set overwrites an
    // existing key.
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store->SetString("level " + std::to_string(++i % 500), "completed"));
}
BENCHMARK(BM_StoreSetStringManyKeys);

void BM_StoreGetInt(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 500; ++i) (void)bench.store->SetInt("key " + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->GetInt("key 250", -1));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreOpen(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 500; ++i) (void)bench.store->SetInt("key " + std::to_string(i), i);
    bench.store.reset();
    // The opened store is a temporary that dies within the iteration, so closing it is timed too.
    for (auto _ : state) benchmark::DoNotOptimize(engine::KeyValueStore::Open(bench.folder));
}
BENCHMARK(BM_StoreOpen);

}  // namespace
