/*
 * Runs the built game as a child process and judges it by its exit code, its printed text and the
 * files it leaves. Wallop starts the process and returns an Outcome; the tests search that output
 * for phrases, or for a field of the closing JSON through StateLine. WallopRun gives each test a
 * folder of its own and clears it before and after, along with the data home that runs share when
 * no --data-dir is given. Tests that need a drawn window skip themselves where OpenGL cannot be
 * had.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/render/Texture.h"

namespace {

constexpr int kRefused = 2;  // what --help promises for a refused command line

struct Outcome {
    // -1 when the shell could not be started or did not exit normally; real exit codes run from 0
    // to 255.
    int exitCode;
    std::string output;  // stdout and stderr together
};

/// The per-user data folder's root for every run here: never the real player's.
std::filesystem::path XdgDataHome() {
    // The process id keeps two suites running at once apart, while the path stays the same within
    // one process, so consecutive runs of one test find each other's saves here.
    return std::filesystem::temp_directory_path() / ("wallop_cli_home_" + std::to_string(getpid()));
}

/// Where the game keeps the player's save under XdgDataHome.
std::filesystem::path PlayerFolder() {
    return XdgDataHome() / "wallop";
}

// Runs the game's executable as a player would.
Outcome Wallop(const std::string& arguments, const std::string& environment = "") {
    // The line goes through a shell, so arguments may hold quotes and redirections: '' arrives as
    // an empty argument, and a path with a space must be quoted by the caller. The environment
    // text stands in front of the program, so it may be plain assignments or a second env command
    // with -u options.
    const std::string command = "env XDG_DATA_HOME=" + XdgDataHome().string() + " " + environment + " " +
                                WALLOP_BINARY_DIR "/app/wallop " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string output;
    // fgets takes at most 511 characters at a time, so a longer line arrives in pieces that the
    // loop joins again.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // Called once the output has been read to its end, so the child is never left blocked on a
    // full pipe. The result is a wait status and not the exit code itself: on Linux an exit code
    // of 2 comes back as 512, hence the macros below.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The JSON state line a run ends with.
std::string StateLine(const std::string& output) {
    // Searching from the end passes over anything similar printed earlier. It relies on the state
    // line holding no nested object, whose opening would be found first. Without a state line the
    // result is empty, and a search in it fails the test.
    const size_t start = output.rfind("{\"");
    return start == std::string::npos ? "" : output.substr(start);
}

class WallopRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("wallop_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(getpid()));  // two suites running at once never share a folder
        // Clears what an interrupted run with the same process id may have left. The folder is not
        // created here: a test that puts files in it before the first run has to create it.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // The shared data home goes too, otherwise a test running without --data-dir would start
        // from the save of the test before it.
        std::filesystem::remove_all(XdgDataHome());
    }
    // The path is not quoted, and it comes last, so a caller can lengthen it: DataDir() + "/store"
    // names a subfolder.
    std::string DataDir() const { return "--data-dir " + folder.string(); }
    std::filesystem::path folder;
};

TEST_F(WallopRun, HelpAndVersionExitCleanly) {
    const Outcome help = Wallop("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--data-dir", "--seed", "--headless", "--frames", "--screenshot", "--window",
                             "--fullscreen", "--levels-dir", "--check-levels", "--frame-times"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    EXPECT_NE(help.output.find("2 when the command line is refused"), std::string::npos) << help.output;
    const Outcome version = Wallop("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Only the leading "0." is fixed, so the test holds for every 0.x release.
    EXPECT_NE(version.output.find("wallop 0."), std::string::npos) << version.output;
}

// A file that cannot be opened reads as an empty string, so the searches in it fail and report the
// problem.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(WallopRun, TheReleaseFilesFollowTheGame) {
    // The man page, the changelog and the AppStream release are written by hand beside the game.
    const Outcome version = Wallop("--version");
    const std::string line = version.output.substr(0, version.output.find('\n'));
    // The space is at index 6, so the number starts at 7. If there were no space, npos + 1 would
    // wrap to 0 and the whole line would be taken.
    const std::string number = line.substr(line.find(' ') + 1);  // "wallop 0.1.0"
    const std::string man = ReadText(WALLOP_SOURCE_DIR "/dist/wallop.6");
    EXPECT_NE(man.find("\"wallop " + number + "\""), std::string::npos) << number;
    EXPECT_NE(ReadText(WALLOP_SOURCE_DIR "/CHANGELOG.md").find("\n## " + number + " "), std::string::npos)
        << number;
    const std::string metainfo = ReadText(WALLOP_SOURCE_DIR "/dist/org.wallop.wallop.metainfo.xml");
    EXPECT_NE(metainfo.find("<release version=\"" + number + "\""), std::string::npos) << number;

    const std::string help = Wallop("--help").output;
    // Matches two hyphens and a name of at least two characters, wherever it stands in the help
    // text. A flag mentioned twice is checked and counted twice.
    static const std::regex flag(R"(--[a-z][a-z-]+)");
    int flags = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), flag); it != std::sregex_iterator();
         ++it, ++flags) {
        std::string escaped;  // troff writes a minus as \-
        // "--seed" becomes "\-\-seed".
        for (const char c : it->str()) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        // In the man page a flag without a value stands alone on a .B line, and one with a value
        // is followed by it on a .BI line. The newline or space after the name keeps a longer flag
        // that begins the same way from counting as a match.
        const bool described = man.find(".B " + escaped + "\n") != std::string::npos ||
                               man.find(".BI " + escaped + " ") != std::string::npos;
        EXPECT_TRUE(described) << it->str() << " is in --help but not in the man page";
    }
    // Guards the loop itself: if the pattern matched nothing, no flag would be checked and the
    // test would pass without testing anything.
    EXPECT_GT(flags, 15);
}

TEST_F(WallopRun, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        // Pasted into the shell command as it stands.
        const char* arguments;
        // A fragment that must appear somewhere in the output, not the whole message.
        const char* message;
    };
    // Numbers are tried just past their limits: 0 and -3 for a count that starts at 1, and for the
    // seed 18446744073709551616, which is 2^64 and so one more than 64 bits can hold. Other
    // entries pair options that exclude or require one another.
    const Case cases[] = {
        {"--bogus", "--bogus"},
        {"--frames zero",
         "--frames: expected a number of frames (a whole number from 1 to 1000000000), got 'zero'"},
        {"--frames -3", "got '-3'"},
        {"--frames 0", "got '0'"},
        {"--headless --levels 0", "--levels: expected a number of levels"},
        {"--headless --levels 5 --frames 10", "excludes"},
        {"--headless --fast", "excludes"},
        {"--seed -1", "--seed: expected a seed"},
        {"--seed 18446744073709551616", "got '18446744073709551616'"},
        {"--data-dir ''", "--data-dir: expected a folder, got an empty path"},
        {"--record ''", "--record: expected a file, got an empty path"},
        {"--script /no/such/script.txt", "--script: File does not exist: /no/such/script.txt"},
        {"--frame-times ''", "--frame-times: expected a file, got an empty path"},
        {"--window 540by960", "WIDTHxHEIGHT"},
        {"--window 0x960", "1 to 16384"},
        {"--seed", "--seed"},
        {"--headless --screenshot out.png", "excludes"},
        {"--level -1", "--level: expected a level index (a whole number from 0 to 99999), got '-1'"},
        {"--levels-dir ''", "--levels-dir: expected a folder, got an empty path"},
        {"--levels-dir /no/such/folder",
         "--levels-dir: expected a folder holding levels.json, got '/no/such/folder', which is not a folder"},
        {"--autoplay --spend most", "--spend: expected none, some or all, got 'most'"},
        {"--spend all", "--spend requires --autoplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = Wallop(c.arguments);
        EXPECT_EQ(run.exitCode, kRefused) << "every refused command line exits alike";
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // A well-formed command line whose run cannot start is a failed run, not a refused one.
    const Outcome unwritable = Wallop("--headless --frames 1 --record /no/such/folder/x.txt");
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.output.find("/no/such/folder/x.txt: cannot be written"), std::string::npos)
        << unwritable.output;
    const Outcome untimed = Wallop("--headless --frames 1 --frame-times /no/such/folder/t.txt");
    EXPECT_EQ(untimed.exitCode, 1);
    EXPECT_NE(untimed.output.find(
                  "cannot write the frame times to /no/such/folder/t.txt: No such file or directory"),
              std::string::npos)
        << untimed.output;
}

TEST_F(WallopRun, HeadlessRunsItsFramesAndKeepsItsDataWhereTold) {
    const Outcome run = Wallop("--headless --frames 20 --seed 3 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // SetUp removed the folder, so finding the store shows that this run created both.
    EXPECT_TRUE(std::filesystem::exists(folder / "store.sqlite3"));
}

TEST_F(WallopRun, FrameTimesAreALinePerFrameAndLeaveTheGameAsItWas) {
    std::filesystem::create_directories(folder);
    const auto times = folder / "times.txt";
    // The two runs differ only in the timing option and the data folder. Each has its own folder,
    // since the second would otherwise start from what the first had saved.
    const Outcome timed = Wallop("--headless --autoplay --frames 90 --seed 5 --frame-times " +
                                 times.string() + " --data-dir " + (folder / "a").string());
    ASSERT_EQ(timed.exitCode, 0) << timed.output;
    const Outcome plain =
        Wallop("--headless --autoplay --frames 90 --seed 5 --data-dir " + (folder / "b").string());
    // Equal output, final state line included, shows that measuring did not change the game.
    EXPECT_EQ(timed.output, plain.output);

    std::ifstream file(times);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, "# frame game_time update_ms physics_ms drawing_ms");
    int frames = 0;
    double lastTime = 0.0;
    while (std::getline(file, line)) {
        SCOPED_TRACE(line);
        std::istringstream fields(line);
        int frame = 0;
        double time = 0, update = -1, physics = -1, drawing = -1;
        fields >> frame >> time >> update >> physics >> drawing;
        ASSERT_FALSE(fields.fail());
        // The counter goes up by one per line, so a skipped, repeated or misplaced frame fails at
        // the line where it happens.
        EXPECT_EQ(frame, ++frames);
        EXPECT_GE(time, lastTime) << "game time never goes back";
        lastTime = time;
        EXPECT_GE(update, 0.0);
        EXPECT_GE(physics, 0.0);
        EXPECT_GE(drawing, 0.0);
    }
    // The heading was read before the loop and is not counted.
    EXPECT_EQ(frames, 90);
    // The check in the loop accepts equal times, so a column of zeros would pass without this one.
    EXPECT_GT(lastTime, 0.0);
}

TEST_F(WallopRun, LevelStartsThereWithoutTouchingTheSavedProgress) {
    const Outcome run = Wallop("--headless --frames 5 --level 7 " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"level\":7"), std::string::npos) << run.output;
    // Uses the same data folder but no --level, so it starts from whatever progress the first run
    // left there.
    const Outcome next = Wallop("--headless --frames 5 " + DataDir());
    EXPECT_NE(next.output.find("\"level\":0"), std::string::npos)
        << "the saved level is still the first: " << next.output;
}

TEST_F(WallopRun, ALevelThatNeverEndsFailsTheRunAndSaysWhich) {
    // Nobody closes the menu, so the level can never end.
    const Outcome run = Wallop("--headless --levels 2 --level 3 " + DataDir());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("level index 3 did not end"), std::string::npos) << run.output;
}

/// A levels folder of one's own: a 3 × 2 wall of six bricks, then the entries given.
std::filesystem::path LevelsFolder(const std::filesystem::path& folder, const std::string& entries) {
    std::filesystem::create_directories(folder);
    // SavePng returns an error text, which is empty on success. The six opaque pixels become six
    // bricks.
    EXPECT_EQ(engine::Texture(3, 2, engine::Color(0.9f, 0.2f, 0.2f, 1.0f)).SavePng(folder / "six.png"), "");
    // The first piece leaves the levels array open and the last one closes it, so entries must be
    // empty or begin with a comma. The stream is a temporary: it closes at the end of the
    // statement, and the file is complete before any game reads it.
    std::ofstream(folder / "levels.json")
        << R"({"levels": [{"name": "Six", "picture": "six.png", "bot": false, "percent": 50, "wall": [0, 3, 0], "basket": [0, 6, 0]})"
        << entries << "]}";
    return folder;
}

TEST_F(WallopRun, CheckLevelsSaysEveryProblemAndExitsByTheResult) {
    const Outcome shipped = Wallop("--check-levels");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("assets/levels/levels.json: all "), std::string::npos) << shipped.output;
    // Exactly one newline: a good folder gets the verdict and nothing else.
    EXPECT_EQ(std::count(shipped.output.begin(), shipped.output.end(), '\n'), 1) << shipped.output;

    // Level 2 has one problem, a missing picture. Level 3 has two, a percent of 0 and a wall set
    // too low, and both must be reported.
    const std::filesystem::path levels = LevelsFolder(
        folder / "levels",
        R"(, {"name": "Gone", "picture": "gone.png", "bot": true, "percent": 50, "wall": [0, 3, 0], "basket": [0, 6, 0]},
             {"name": "Low", "picture": "six.png", "bot": true, "percent": 0, "wall": [0, -2, 0], "basket": [0, 6, 0]})");
    const Outcome broken =
        Wallop("--check-levels --levels-dir " + levels.string() + " " + DataDir() + "/store");
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    const std::string manifest = (levels / "levels.json").string();
    for (const std::string& line :
         {manifest + ": level 2 (\"Gone\"): cannot load texture",
          manifest + ": level 3 (\"Low\"): \"percent\" must be a number from 1 to 100",
          manifest + ": level 3 (\"Low\"): \"wall\" at [0, -2, 0] takes",
          manifest + ": 2 of 3 levels cannot be played"})
        EXPECT_NE(broken.output.find(line), std::string::npos) << line << "\n" << broken.output;
    // One line for level 2, two for level 3 and one for the verdict.
    EXPECT_EQ(std::count(broken.output.begin(), broken.output.end(), '\n'), 4) << broken.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "store")) << "a check plays nothing and saves nothing";
}

// A share that no game knocks loose in ten minutes is found by playing the level; a smaller share of the
// same wall, with the bot's help, ends.
TEST_F(WallopRun, CheckLevelsPlaysEachLevelToSeeThatItCanEnd) {
    // The manifest names tall.png before it exists. The picture can only be saved once
    // LevelsFolder has made the folder, and it is there by the time the game starts.
    const std::filesystem::path levels = LevelsFolder(
        folder / "levels",
        R"(, {"name": "Everything", "picture": "tall.png", "bot": false, "percent": 100, "wall": [0, 1, 0], "basket": [0, 18.5, 0]},
                             {"name": "A third", "picture": "tall.png", "bot": true, "percent": 30, "wall": [0, 1, 0], "basket": [0, 18.5, 0]})");
    // As wide as the arena takes, as tall as a picture may be: 2,816 bricks.
    ASSERT_EQ(engine::Texture(44, 64, engine::Color(0.9f, 0.2f, 0.2f, 1.0f)).SavePng(levels / "tall.png"),
              "");
    const Outcome run = Wallop("--check-levels --levels-dir " + levels.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string manifest = (levels / "levels.json").string();
    EXPECT_NE(run.output.find(manifest +
                              ": level 2 (\"Everything\"): the autopilot did not finish it in ten minutes of "
                              "play (a headless game, seed 1): knocking loose 100 % of its wall"),
              std::string::npos)
        << run.output;
    // The small first level and the one asking for 30 % can be finished, so just one of the three
    // fails.
    EXPECT_NE(run.output.find(manifest + ": 1 of 3 levels cannot be played"), std::string::npos)
        << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << run.output;
}

// Names come from the folder: a level called "...\n<path>: all 1 levels can be played" must not pass for the
// verdict.
TEST_F(WallopRun, CheckLevelsWritesControlCharactersOut) {
    const std::filesystem::path levels =
        LevelsFolder(folder / "levels",
                     R"(, {"name": "X\nforged: all 2 levels can be played\u001b[2J", "picture": "gone.png",
                               "bot": true, "percent": 50, "wall": [0, 3, 0], "basket": [0, 6, 0]})");
    const Outcome run = Wallop("--check-levels --levels-dir " + levels.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output.find("\nforged"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
    // Here \\n stands for a backslash and an n: the control characters must come out as visible
    // text.
    EXPECT_NE(run.output.find("(\"X\\nforged: all 2 levels can be played\\x1b[2J\")"), std::string::npos)
        << run.output;
    // One line for the level and one for the verdict; a newline let through from the name would
    // make a third.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << run.output;
}

// What stands in the manifest's place is said, in a check and in play, and nothing aborts or waits.
TEST_F(WallopRun, AManifestThatIsNoFileIsReported) {
    // Makes a folder that is itself called levels.json.
    std::filesystem::create_directories(folder / "levels" / "levels.json");
    std::filesystem::create_directories(folder / "fifo");
    // Opening a FIFO to read normally waits until someone opens it to write. Nobody does here, so
    // a game that simply opened the manifest would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo" / "levels.json").c_str(), 0600), 0);
    for (const char* kind : {"levels", "fifo"}) {
        SCOPED_TRACE(kind);
        const std::string manifest = (folder / kind / "levels.json").string();
        const std::string said =
            manifest + ": cannot be read: it is a " + (std::string(kind) == "levels" ? "folder" : "FIFO");
        const Outcome check = Wallop("--check-levels --levels-dir " + (folder / kind).string());
        EXPECT_EQ(check.exitCode, 1) << check.output;
        EXPECT_NE(check.output.find(said), std::string::npos) << check.output;
        const Outcome play =
            Wallop("--headless --frames 5 --levels-dir " + (folder / kind).string() + " " + DataDir());
        EXPECT_EQ(play.exitCode, 1) << play.output;
        EXPECT_NE(play.output.find(said), std::string::npos) << play.output;
        EXPECT_NE(play.output.find("no level can be played"), std::string::npos) << play.output;
    }
}

TEST_F(WallopRun, LevelsDirPlaysThatFoldersLevels) {
    const std::filesystem::path levels = LevelsFolder(folder / "levels", "");
    const Outcome run = Wallop("--headless --frames 5 --levels-dir " + levels.string() + " --data-dir " +
                               (folder / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The comma closes the number, so 60 or 61 bricks would not match.
    EXPECT_NE(run.output.find("\"bricks\":6,"), std::string::npos) << run.output;
}

// A designer's trial of a folder keeps its progress in a save of its own, and the player's game is untouched.
TEST_F(WallopRun, LevelsDirWithoutDataDirSavesApartFromThePlayer) {
    const std::filesystem::path levels = LevelsFolder(
        folder / "my levels",
        R"(, {"name": "Two", "picture": "six.png", "bot": false, "percent": 50, "wall": [0, 3, 0], "basket": [0, 6, 0]})");
    // The space in the folder's name calls for the quotes. There is no --data-dir, so the save
    // goes to a place the game picks under XdgDataHome.
    const std::string trial = "--headless --autoplay --seed 2 --levels-dir '" + levels.string() + "'";
    const Outcome first = Wallop(trial + " --levels 1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The trial's folder is named after the levels folder, with the space turned into an
    // underscore. What follows the hyphen is left unchecked.
    EXPECT_NE(
        first.output.find("this trial saves to " + (PlayerFolder() / "levels-dir" / "my_levels-").string()),
        std::string::npos)
        << first.output;
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder() / "store.sqlite3"))
        << "the player's save was never opened";
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder() / "analytics.jsonl"));
    // The first run finished level index 0, so a run of the same trial must now start at index 1.
    const Outcome again = Wallop(trial + " --frames 5");
    EXPECT_NE(StateLine(again.output).find("\"level\":1,"), std::string::npos)
        << "the trial's own progress: " << again.output;
    const Outcome player = Wallop("--headless --frames 5");
    EXPECT_NE(StateLine(player.output).find("\"level\":0,"), std::string::npos) << player.output;
    // Another folder of the same name elsewhere is another trial.
    const Outcome other = Wallop("--headless --frames 5 --levels-dir '" +
                                 LevelsFolder(folder / "b" / "my levels", "").string() + "'");
    EXPECT_NE(StateLine(other.output).find("\"level\":0,"), std::string::npos) << other.output;
}

// Every level index past the list stays valid; the run says which authored picture it plays.
TEST_F(WallopRun, ALevelPastTheListSaysWhatItPlays) {
    const std::filesystem::path levels = LevelsFolder(folder / "levels", "");
    const Outcome run =
        Wallop("--headless --frames 5 --level 30 --levels-dir " + levels.string() + " " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level index 30 lies past the 1 authored levels; it plays \"Six\" (six.png)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(StateLine(run.output).find("\"level\":30,"), std::string::npos) << run.output;
    // The counterpart: index 0 is in the list of one, so the notice must stay away.
    const Outcome inside =
        Wallop("--headless --frames 5 --level 0 --levels-dir " + levels.string() + " " + DataDir());
    EXPECT_EQ(inside.output.find("lies past"), std::string::npos) << inside.output;
}

// A copy of the game with its levels beside it plays those, wherever it was built.
TEST_F(WallopRun, ACopiedGameFindsTheLevelsBesideIt) {
    const std::filesystem::path game = folder / "game";
    LevelsFolder(game / "assets" / "levels", "");
    std::filesystem::copy_file(WALLOP_BINARY_DIR "/app/wallop", game / "wallop");
    // Wallop() has the path of the built executable fixed in it, so the copy is started directly.
    FILE* pipe = popen(((game / "wallop").string() + " --check-levels 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // The status is 0 only after a normal exit with code 0, so it needs no unpacking here.
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(
        output.find((game / "assets" / "levels" / "levels.json").string() + ": all 1 levels can be played"),
        std::string::npos)
        << output;
}

// One level that plays and one that does not: past the first, play goes on with the one there is.
TEST_F(WallopRun, WithASinglePlayableLevelPlayGoesOnPastIt) {
    const std::filesystem::path levels = LevelsFolder(
        folder / "levels",
        R"(, {"name": "Gone", "picture": "gone.png", "bot": true, "percent": 50, "wall": [0, 3, 0], "basket": [0, 6, 0]})");
    const Outcome run = Wallop("--headless --autoplay --levels 3 --seed 2 --levels-dir " + levels.string() +
                               " --data-dir " + (folder / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // These lines count levels from 1, so this is the last of the three asked for, though the
    // folder holds one that can be played.
    EXPECT_NE(run.output.find("level 3: player won"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("No level"), std::string::npos) << run.output;
}

TEST_F(WallopRun, ResetProgressSetsTheSaveAsideWithoutAsking) {
    // Wins one level first, so that the save holds progress that can be seen to vanish and come
    // back.
    const Outcome won = Wallop("--headless --autoplay --levels 1 --seed 1 " + DataDir());
    ASSERT_EQ(won.exitCode, 0) << won.output;
    ASSERT_NE(StateLine(won.output).find("\"level\":1"), std::string::npos) << won.output;

    // With /dev/null as input, a question to the user would meet the end of the file at once
    // instead of an answer.
    const Outcome reset = Wallop("--reset-progress " + DataDir() + " </dev/null");
    EXPECT_EQ(reset.exitCode, 0) << reset.output;
    // Captures the removed files, the folder they came from and the folder they went to. The whole
    // output has to match, and since a dot does not match a newline the message must be a single
    // line.
    static const std::regex said(
        R"(wallop: progress reset: removed (.*) from (.*), kept aside in (.*) \(move them back to undo\)\n)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(reset.output, parts, said)) << reset.output;
    EXPECT_NE(parts[1].str().find("store.sqlite3"), std::string::npos) << parts[1];
    EXPECT_EQ(parts[2].str(), folder.string());
    const std::filesystem::path aside = parts[3].str();
    EXPECT_EQ(aside.parent_path(), folder);
    EXPECT_TRUE(aside.filename().string().starts_with("reset-")) << aside;

    const Outcome fresh = Wallop("--headless --frames 5 " + DataDir());
    EXPECT_NE(StateLine(fresh.output).find("\"level\":0"), std::string::npos)
        << "a first launch again: " << fresh.output;
    const Outcome kept = Wallop("--headless --frames 5 --data-dir " + aside.string());
    EXPECT_NE(StateLine(kept.output).find("\"level\":1"), std::string::npos)
        << "the copy aside is the whole save: " << kept.output;

    // The fresh run above has written a new save, so the folder is emptied by hand before the last
    // reset. Entries beginning with "reset-" are passed over: what was set aside must not count as
    // saved progress.
    std::filesystem::remove_all(aside);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!entry.path().filename().string().starts_with("reset-"))
            std::filesystem::remove_all(entry.path());
    const Outcome nothing = Wallop("--reset-progress " + DataDir());
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_EQ(nothing.output, "wallop: no saved progress in " + folder.string() + "; nothing removed\n");
}

TEST_F(WallopRun, ARecordedAutopilotSessionReplaysToTheSameGame) {
    const std::string recording = (folder / "session.txt").string();
    std::filesystem::create_directories(folder);
    const Outcome played = Wallop("--headless --autoplay --levels 2 --level 2 --seed 11 --record " +
                                  recording + " --data-dir " + (folder / "a").string());
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // The same seed and levels, but the input comes from the recording in place of the autopilot.
    // The data folder is a new one, as the first run's save now holds later progress.
    const Outcome replayed = Wallop("--headless --levels 2 --level 2 --seed 11 --script " + recording +
                                    " --data-dir " + (folder / "b").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    // Compares the whole output and not just the last line, so a difference in any level's result
    // shows.
    EXPECT_EQ(replayed.output, played.output) << "the same levels, bricks and baskets, the same final state";
    EXPECT_NE(played.output.find("level 3: "), std::string::npos)
        << "two levels were played: " << played.output;
    EXPECT_NE(StateLine(played.output).find("\"bricksBot\":"), std::string::npos) << played.output;
}

// Every coin is accounted for: what the panels paid less what the menus' upgrades cost is the
// balance, and the next run starts from it.
// Ten minutes (36,000 frames) is each level's, not the run's: a run of levels that together take more
// frames plays them all.
TEST_F(WallopRun, EveryLevelOfARunGetsItsOwnTenMinutes) {
    const Outcome run = Wallop("--headless --autoplay --levels 18 --seed 3 " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A match takes the newline before its line and stops at ", reward", which leaves the next
    // newline for the match that follows.
    static const std::regex line(R"((?:^|\n)level \d+: .*, reward)");
    EXPECT_EQ(std::distance(std::sregex_iterator(run.output.begin(), run.output.end(), line),
                            std::sregex_iterator()),
              18)
        << run.output;
    std::smatch frames;
    const std::string state = StateLine(run.output);
    ASSERT_TRUE(std::regex_search(state, frames, std::regex(R"("frames":(\d+))"))) << state;
    // 36,000 frames are ten minutes at 60 a second. A total above that shows that the limit starts
    // afresh with each level.
    EXPECT_GT(std::stoi(frames[1]), 36000)
        << "the levels together take less than one level's budget: " << run.output;
}

// The same file under two names is still the script: recording onto it would wipe out what is replayed.
TEST_F(WallopRun, RecordingOntoTheScriptIsRefused) {
    // The subfolder has to exist for the path through "sub/.." below to resolve.
    std::filesystem::create_directories(folder / "sub");
    const std::filesystem::path script = folder / "script.txt";
    const std::string text = "0.5 down 270 480\n0.6 up 270 480\n";
    std::ofstream(script) << text;
    std::filesystem::create_symlink(script, folder / "link.txt");
    // One file under three names: its own, a detour through a subfolder and a symbolic link.
    // Comparing the paths as text would catch only the first.
    for (const std::filesystem::path& record :
         {script, folder / "sub" / ".." / "script.txt", folder / "link.txt"}) {
        SCOPED_TRACE(record);
        const Outcome run = Wallop("--headless --frames 5 --script " + script.string() + " --record " +
                                   record.string() + " " + DataDir());
        EXPECT_EQ(run.exitCode, 2) << "a refused command line: " << run.output;
        EXPECT_NE(run.output.find("is the --script it would replay; record to another file"),
                  std::string::npos)
            << run.output;
        // Opening a file for writing empties it even if nothing is written afterwards, so the
        // refusal must come before that; the contents show whether it did.
        std::ifstream in(script);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    }
    // Recording while replaying is allowed as such: with a different target the same command runs.
    const Outcome elsewhere = Wallop("--headless --frames 5 --script " + script.string() + " --record " +
                                     (folder / "copy.txt").string() + " " + DataDir());
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.output;
}

TEST_F(WallopRun, TheBalanceIsTheRewardsPaidLessThePurchasesAndCarriesOver) {
    const std::string data = " --data-dir " + (folder / "data").string();
    const Outcome played = Wallop("--headless --autoplay --levels 6 --level 2 --seed 3" + data);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // Captures a level's reward, what was spent and the balance printed after it.
    static const std::regex line(R"(, reward (\d+), spent (\d+), coins (\d+)\n)");
    int paid = 0, spent = 0, levels = 0;
    for (auto it = std::sregex_iterator(played.output.begin(), played.output.end(), line);
         it != std::sregex_iterator(); ++it, ++levels) {
        paid += std::stoi((*it)[1]);
        spent += std::stoi((*it)[2]);
        // Both sums run from the first level played, and the new data folder starts with no coins.
        // Rewards of 50 and 30 with 20 spent in all must show a balance of 60.
        EXPECT_EQ(std::stoi((*it)[3]), paid - spent) << "the balance after level " << levels + 1;
    }
    // Stops here if lines were missing, since the loop would have compared too little or nothing.
    ASSERT_EQ(levels, 6) << played.output;
    EXPECT_GT(paid, 0);
    // The trailing comma keeps a balance of 12 from matching 120.
    const std::string balance = "\"coins\":" + std::to_string(paid - spent) + ",";
    EXPECT_NE(StateLine(played.output).find(balance), std::string::npos)
        << balance << " in " << played.output;
    const Outcome next = Wallop("--headless --frames 5" + data);
    EXPECT_NE(StateLine(next.output).find(balance), std::string::npos) << next.output;
}

TEST_F(WallopRun, AWindowedSessionsRecordingReplaysHeadless) {
    const std::string recording = (folder / "window.txt").string();
    std::filesystem::create_directories(folder);
    // The autopilot plays in a drawn session with the display variables removed, so no window
    // opens on the desktop of whoever runs the tests.
    const Outcome played =
        Wallop("--autoplay --screenshot " + (folder / "shot.png").string() +
                   " --frames 150 --seed 4 --record " + recording + " --data-dir " + (folder / "a").string(),
               "env -u DISPLAY -u WAYLAND_DISPLAY");
    // A machine without usable OpenGL says nothing about recording, so the test is skipped and not
    // failed.
    if (played.output.find("cannot create an OpenGL") != std::string::npos) GTEST_SKIP() << played.output;
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // Without --autoplay the recording is the only source of input.
    const Outcome replayed = Wallop("--headless --frames 150 --seed 4 --script " + recording +
                                    " --data-dir " + (folder / "b").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(StateLine(replayed.output).find("\"phase\":\"play\""), std::string::npos)
        << "the recorded tap closed the menu: " << replayed.output;
}

TEST_F(WallopRun, AWindowedStartWithoutADisplayPointsToTheWaysOut) {
    // SDL_VIDEODRIVER is removed as well: a driver set by the caller, such as offscreen, could let
    // the window start without a display.
    const Outcome run = Wallop(DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "one line";
}

TEST_F(WallopRun, AScreenshotIsAPngOfTheWindowSize) {
    const auto png = folder / "shot.png";
    const Outcome run = Wallop("--screenshot " + png.string() + " --frames 3 --window 180x320 " + DataDir(),
                               "env -u DISPLAY -u WAYLAND_DISPLAY");
    if (run.output.find("cannot create an OpenGL") != std::string::npos) GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto picture = engine::Texture::Load(png);
    // Loading returns either a picture or an error, so this has to stop the test before the value
    // is used.
    ASSERT_TRUE(picture) << picture.error;
    EXPECT_EQ(picture.value->width(), 180);
    EXPECT_EQ(picture.value->height(), 320);
}

}  // namespace

TEST_F(WallopRun, AFastWindowPlaysTheLevelsAHeadlessRunPlays) {
    // A window stepping by the fixed step as fast as it can is the headless game, drawn now and then:
    // the same level, the same line, the same state at the end.
    const std::string game = "--autoplay --levels 1 --seed 2 --data-dir ";
    const Outcome headless = Wallop("--headless " + game + (folder / "a").string());
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    // SDL's offscreen driver draws without a display, and --fast takes the place of --headless.
    // All other options are the same.
    const Outcome window = Wallop("--fast " + game + (folder / "b").string(), "SDL_VIDEODRIVER=offscreen");
    if (window.output.find("cannot create an OpenGL") != std::string::npos) GTEST_SKIP() << window.output;
    ASSERT_EQ(window.exitCode, 0) << window.output;
    // Cuts out the text from "level 1: " to the end of its line. With no newline after it the
    // length is huge, and substr then stops at the end of the string.
    const auto levelLine = [](const std::string& output) {
        const size_t at = output.find("level 1: ");
        return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
    };
    // Two empty strings would compare equal below, so the line must first be shown to exist.
    ASSERT_FALSE(levelLine(headless.output).empty()) << headless.output;
    EXPECT_EQ(levelLine(window.output), levelLine(headless.output)) << window.output;
    EXPECT_EQ(StateLine(window.output), StateLine(headless.output)) << window.output;
}
