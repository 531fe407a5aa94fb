/*
 * Opens a key-value store in a folder named from the process id and a counter, makes it current,
 * and deletes the folder at the end, so that parallel test processes, or several stores in one
 * process, stay apart.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/store/KeyValueStore.h"

namespace testing_support {

/// A key-value store in a fresh temporary folder, the current one for the test's lifetime.
class TempStore {
public:
    TempStore() : folder_(std::filesystem::temp_directory_path() / ("wallop-test-store-" + Unique())) {
        // A process id can come round again, so anything a crashed run left under the same name is
        // cleared first.
        std::filesystem::remove_all(folder_);
        store_ = engine::KeyValueStore::Open(folder_);
        engine::KeyValueStore::SetCurrent(store_.get());
    }
    ~TempStore() {
        // The store goes first, while its folder still exists.
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    engine::KeyValueStore& operator*() { return *store_; }
    engine::KeyValueStore* operator->() { return store_.get(); }

private:
    static std::string Unique() {
        static int counter = 0;
        return std::to_string(::getpid()) + "-" + std::to_string(++counter);
    }
    std::filesystem::path folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

}  // namespace testing_support
