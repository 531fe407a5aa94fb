/*
 * Empties a data folder without deleting: its entries are renamed into a dated folder made inside
 * that same folder. ResetProgress lists what to move, asks FreshResetFolder for an unused name,
 * creates that folder and then moves the entries one at a time. The listing is complete before the
 * new folder exists, so the destination cannot end up among the things to be moved.
 */
#include "app/content/ProgressReset.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Both names the new folder and marks earlier ones to be skipped; with a different prefix,
// existing reset folders would count as progress and be moved too.
constexpr std::string_view kResetPrefix = "reset-";

/// reset-20270101-231500, or with -2, -3... when a reset in the same second made that one.
std::filesystem::path FreshResetFolder(const std::filesystem::path& dataFolder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string name = std::string(kResetPrefix) + stamp;
    std::filesystem::path folder = dataFolder / name;
    std::error_code error;
    // A failed lookup makes exists return false, which ends the loop with the current name; a real
    // problem then surfaces when the folder is created.
    for (int n = 2; std::filesystem::exists(folder, error); ++n)
        folder = dataFolder / (name + "-" + std::to_string(n));
    return folder;
}

}  // namespace

int ResetProgress(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::vector<std::filesystem::path> progress;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error))
        if (!entry.path().filename().string().starts_with(kResetPrefix)) progress.push_back(entry.path());
    // A folder that cannot be opened yields an end iterator, so the loop above runs zero times and
    // the failure is noticed here, before the empty list could pass for "no saved progress".
    if (error) {
        std::fprintf(stderr, "wallop: cannot read %s: %s\n", dataFolder.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    if (progress.empty()) {
        std::printf("wallop: no saved progress in %s; nothing removed\n", dataFolder.string().c_str());
        return 0;
    }
    const std::filesystem::path aside = FreshResetFolder(dataFolder);
    std::filesystem::create_directory(aside, error);
    if (error) {
        std::fprintf(stderr, "wallop: cannot make %s: %s; nothing removed\n", aside.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    std::string moved;
    int failed = 0;
    for (const std::filesystem::path& from : progress) {
        // The call clears error on success, so one entry's failure does not carry over to the
        // next.
        std::filesystem::rename(from, aside / from.filename(), error);
        if (error) {
            std::fprintf(stderr, "wallop: cannot move %s: %s\n", from.string().c_str(),
                         error.message().c_str());
            ++failed;
            continue;
        }
        moved += (moved.empty() ? "" : ", ") + from.filename().string();
    }
    if (!moved.empty())
        std::printf("wallop: progress reset: removed %s from %s, kept aside in %s (move them back to undo)\n",
                    moved.c_str(), dataFolder.string().c_str(), aside.string().c_str());
    return failed == 0 ? 0 : 1;
}
