/*
 * Checks the object that loads and saves the active persistable components of a scene in one pass,
 * and the wait that holds a routine until loading is done. A center told to load on creation does
 * so inside the call that builds it, so values are there before any frame is stepped, while the
 * events arrive with the first frame. A pass goes through the components in turn and ends at the
 * first failure, without undoing what came before it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "toolkit/serialization/SerializationCenter.h"
#include "toolkit/serialization/SerializationException.h"
#include "toolkit/serialization/WaitForLoading.h"

namespace persistence_test {
namespace {

class SerializationCenterTest : public PersistenceTest {
protected:
    // The flag is set inside the build callback because the creation step, which reads it, runs
    // before Instantiate returns. Setting it on the returned center would be too late.
    SerializationCenter& AddCenter(bool loadOnAwake) {
        SerializationCenter* made = nullptr;
        h.scene().Instantiate([&](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateObject("Center");
            made = &object.AddComponent<SerializationCenter>();
            made->_loadOnAwake = loadOnAwake;
            return object;
        });
        return *made;
    }
};

// Adds nothing to a component; it only gives the tests something to start a routine on.
struct RoutineHost : engine::Component {};

TEST_F(SerializationCenterTest, LoadsTheWalletInItsCreationStepAndDeliversEventsAtFirstRun) {
    Put("wallet", "_totalCoins!250;");
    Wallet& wallet = Spawn<Wallet>("Wallet", Settings{"wallet", {"_totalCoins"}});
    // No frame has been stepped yet, so the checks that follow prove the load took place inside
    // this call.
    SerializationCenter& center = AddCenter(true);
    EXPECT_EQ(wallet._totalCoins, 250);
    EXPECT_TRUE(wallet.IsLoaded());
    EXPECT_TRUE(center.IsLoaded());
    EXPECT_EQ(SerializationCenter::Instance(), &center);

    std::vector<std::string> walletEvents, centerEvents;
    Listen(wallet, walletEvents);
    Listen(center, centerEvents);
    h.Step();
    EXPECT_EQ(walletEvents, std::vector<std::string>{"load"});
    EXPECT_EQ(centerEvents, std::vector<std::string>{"load"});
}

// The center sits on the root and the wallet on a child of the same build, and the center's
// creation step comes first. It loads 250, and the wallet's own step then copies that into its
// backup. If the wallet's step ran first, the backup would be 0.
TEST_F(SerializationCenterTest, OneBuildLoadsEveryComponentBeforeTheirOwnCreationSteps) {
    Put("wallet", "_totalCoins!250;");
    Wallet* wallet = nullptr;
    h.scene().Instantiate([&](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateObject("Root");
        root.AddComponent<SerializationCenter>()._loadOnAwake = true;
        wallet = &scene.CreateObject("Wallet", &root.transform()).AddComponent<Wallet>();
        wallet->_settings = Settings{"wallet", {"_totalCoins"}};
        return root;
    });
    EXPECT_EQ(wallet->_totalCoinsBuckup, 250);  // its backup is taken from the loaded balance
}

TEST_F(SerializationCenterTest, NoEntriesStillCountAsLoaded) {
    Crate& first = Spawn<Crate>("One", Settings{"one", {"a"}}, [](Crate& c) { c._a = 9; });
    Crate& second = Spawn<Crate>("Two", Settings{"two", {"a"}});
    SerializationCenter& center = AddCenter(true);
    std::vector<std::string> events;
    Listen(first, events);
    Listen(second, events);
    Listen(center, events);
    h.Step();
    EXPECT_EQ(first._a, 9);
    EXPECT_TRUE(first.IsLoaded() && second.IsLoaded() && center.IsLoaded());
    // One list collects from all three sources, so it shows that three load events came but not
    // which source each belongs to.
    EXPECT_EQ(events, (std::vector<std::string>{"load", "load", "load"}));
}

TEST_F(SerializationCenterTest, SaveWritesEveryEntryAndFlushesOnce) {
    std::vector<Crate*> crates;
    // Each name serves both as the object's name and as the key of its entry.
    for (const char* name : {"one", "two", "three"})
        crates.push_back(&Spawn<Crate>(name, Settings{name, {"a"}}, [](Crate& c) { c._a = 7; }));
    SerializationCenter& center = AddCenter(false);
    const auto wal = store().filePath().string() + "-wal";

    center.Save(false);
    EXPECT_GT(std::filesystem::file_size(wal), 0u);  // the components themselves do not flush
    // New values, so that the flushing save really writes: a flush before its writes leaves them in the log.
    for (Crate* crate : crates) crate->_a = 8;
    center.Save(true);
    for (const char* name : {"one", "two", "three"}) EXPECT_EQ(Entry(name), "a!8;");
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_TRUE(center.IsSaved());
    EXPECT_TRUE(center.IsSynchronized());
}

// The components are visited in the order they were created. The first is loaded and keeps its
// value, the second cannot be read, and the third is never reached. The center then neither counts
// as loaded nor raises its event.
TEST_F(SerializationCenterTest, AFailingComponentStopsThePass) {
    Put("one", "a!1;");
    Put("two", "a!one;");
    Put("three", "a!3;");
    Crate& one = Spawn<Crate>("One", Settings{"one", {"a"}});
    Crate& two = Spawn<Crate>("Two", Settings{"two", {"a"}});
    Crate& three = Spawn<Crate>("Three", Settings{"three", {"a"}});
    SerializationCenter& center = AddCenter(false);
    std::vector<std::string> events;
    Listen(center, events);
    h.Step();

    EXPECT_THROW(center.Load(), ValueFormatError);
    EXPECT_EQ(one._a, 1);
    EXPECT_FALSE(two.IsLoaded());
    EXPECT_FALSE(three.IsLoaded());
    EXPECT_EQ(three._a, 0);
    EXPECT_FALSE(center.IsLoaded());
    // The comparison has to decode the entries as well. The first component matches its entry and
    // cannot settle the answer, so the check goes on to the second and meets the same unreadable
    // text.
    EXPECT_THROW((void)center.IsSynchronized(), ValueFormatError);
    EXPECT_TRUE(events.empty());
}

TEST_F(SerializationCenterTest, DamagedWalletAtStartUpIsLoggedAndItsCoinsAreNotLost) {
    Put("wallet", "_totalCoins!12O0;");  // a letter O among the digits
    Wallet& wallet = Spawn<Wallet>("Wallet", Settings{"wallet", {"_totalCoins"}});
    SerializationCenter& center = AddCenter(true);  // throws inside its creation step
    h.Step();
    // The engine catches what a creation step throws and logs it with the component and object
    // names, so building the center returns normally and the scene runs on.
    EXPECT_EQ(h.log().Count("Exception in SerializationCenter.Awake on 'Center': '12O0'"), 1u);
    EXPECT_EQ(h.log().Count("the stored entry 'wallet' cannot be read"), 1u);
    EXPECT_EQ(wallet._totalCoins, 0);
    EXPECT_FALSE(center.IsLoaded());

    wallet._totalCoins = 50;  // the player earns coins in this run
    // This replaces the damaged entry. The old text survives only because the failed load had
    // already copied it to the second key.
    wallet.Save(true);
    EXPECT_EQ(Entry("wallet"), "_totalCoins!50;");
    EXPECT_EQ(Entry("wallet.unreadable"), "_totalCoins!12O0;");
}

TEST_F(SerializationCenterTest, InactiveComponentsAreLeftOut) {
    Crate& hidden = Spawn<Crate>("Hidden", Settings{"hidden", {"a"}});
    Crate& shown = Spawn<Crate>("Shown", Settings{"shown", {"a"}});
    hidden.gameObject().SetActive(false);
    SerializationCenter& center = AddCenter(false);
    EXPECT_EQ(center.GetAllSerializableObjects(), std::vector<SerializableBehaviour*>{&shown});
    center.Save(false);
    EXPECT_FALSE(store().HasKey("hidden"));
    // The hidden component has no entry and would count as out of step if it were asked, so true
    // here means it was left out of the comparison too.
    EXPECT_TRUE(center.IsSynchronized());
    shown._a = 2;
    EXPECT_FALSE(center.IsSynchronized());
}

// The wait is taken by value, so the suspended routine holds its own copy. The flag is a reference
// and has to outlive the routine.
engine::Routine ResumeAfter(WaitForLoading wait, bool& resumed) {
    co_await engine::Wait(wait);
    resumed = true;
}

TEST_F(SerializationCenterTest, WaitForLoadingHoldsARoutineUntilTheCenterHasLoaded) {
    // Without a center the default constructor itself throws. The inner handler checks the message
    // and throws again, so that the outer macro still sees the exception type.
    EXPECT_THROW(
        {
            try {
                WaitForLoading none;
            } catch (const SerializationException& e) {
                EXPECT_STREQ(e.what(), "Serialization Center Was Not Found");
                throw;
            }
        },
        SerializationException);

    // The center has to exist before the default WaitForLoading is built further down.
    SerializationCenter& center = AddCenter(false);
    auto& host = h.scene().CreateObject("Host").AddComponent<RoutineHost>();
    bool resumed = false;
    host.StartRoutine(ResumeAfter(WaitForLoading(), resumed));
    // Several frames pass without a load, which shows that the routine waits for the loaded state
    // and not just for the next frame.
    h.Step(3);
    EXPECT_FALSE(resumed);
    center.Load();
    h.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(SerializationCenterTest, WaitForLoadingOfChosenComponents) {
    Crate& first = Spawn<Crate>("One", Settings{"one", {"a"}});
    Crate& second = Spawn<Crate>("Two", Settings{"two", {"a"}});
    auto& host = h.scene().CreateObject("Host").AddComponent<RoutineHost>();
    bool resumed = false;
    // With an explicit list no center is needed, and there is none in this scene. The routine goes
    // on only when both components are loaded; the first one alone does not release it.
    host.StartRoutine(ResumeAfter(WaitForLoading({&first, &second}), resumed));
    first.Load();
    h.Step();
    EXPECT_FALSE(resumed);
    second.Load();
    h.Step();
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace persistence_test
