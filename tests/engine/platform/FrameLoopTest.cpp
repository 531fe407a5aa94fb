/*
 * Runs the headless loop over a small scene, and resolves data folders given by an override. A
 * recording component counts the updates and quits the loop delivers, while the folder test looks
 * at the returned path and the error text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameLoop.h"
#include "engine/store/KeyValueStore.h"
#include "support/SceneHarness.h"

namespace {

struct QuitRecorder final : engine::Component {
    int updates = 0;
    int quits = 0;
    void Update() override { ++updates; }
    void OnApplicationQuit() override { ++quits; }
};

std::filesystem::path TempFolder(const char* name) {
    // The process id keeps two suites running at once out of each other's folders.
    auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(FrameLoop, HeadlessRunsItsFramesThenQuitsTheScene) {
    const auto folder = TempFolder("wallop_loop_store");
    auto store = engine::KeyValueStore::Open(folder);
    ASSERT_TRUE(store);
    engine::Scene scene;
    auto& recorder = scene.CreateObject("recorder").AddComponent<QuitRecorder>();
    // Twelve frames of 1/60 s bring the scene clock to 0.2 s, and a result of 0 means a normal
    // end.
    EXPECT_EQ(engine::RunHeadless(scene, 12, 1.0f / 60.0f, store.get()), 0);
    EXPECT_EQ(recorder.updates, 12);
    EXPECT_EQ(recorder.quits, 1);
    EXPECT_NEAR(scene.time().time(), 12.0f / 60.0f, 1e-4f);
    // The store is closed before its folder is deleted.
    store.reset();
    std::filesystem::remove_all(folder);
}

TEST(DataFolder, AnOverrideIsCreatedAndABadOneIsNamed) {
    // The parent does not exist yet either, so the missing levels above the override must be
    // created too.
    const auto folder = TempFolder("wallop_data_override") / "nested";
    std::string error;
    EXPECT_EQ(engine::ResolveDataFolder(folder, error), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    const auto file = folder / "a file";
    std::ofstream(file) << "x";
    // A plain file stands where the folder should be: the result is an empty path and the error
    // names the file.
    EXPECT_TRUE(engine::ResolveDataFolder(file, error).empty());
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
