/*
 * Checks how one component saves to and loads from a real store: the entry text, the values read
 * back, the state flags, the events and the failures. An entry is a row of name!value pieces, each
 * closed by ';'. The tests write and read that raw text under the component's key, so the format
 * is pinned apart from the code that produces it. A failed load must leave the members as they
 * were. Events raised before a component's first stepped frame wait for that frame, which is why
 * several tests step the scene before they look at events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/SerializationException.h"

namespace persistence_test {
namespace {

using engine::Vector3;

// The pieces follow the order of the names in the settings, not the order in which the component
// describes its members: {"b", "a"} puts b first. Position is not described by Crate itself and
// takes its value from the transform.
TEST_F(PersistenceTest, SaveWritesTheEntryByteForByte) {
    struct Case {
        std::vector<std::string> names;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {{"a"}, "a!0;"},
        {{"b", "a"}, "b!250;a!0;"},
        {{"b", "Position"}, "b!250;Position!(1.0000000, 0.5000000, -2.0000000);"},
        {{"_label", "_ratio"}, "_label!;_ratio!0.1;"},
        {{"_nickname"}, "_nickname!\u25C4\u2022NULL\u2022\u25BA;"},  // absent, not empty
        {{"Offset", "LocalScale"},
         "Offset!(0.0000000, 0.0000000);LocalScale!(1.0000000, 1.0000000, 1.0000000);"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Crate& crate = Spawn<Crate>("Box", Settings{"crate", c.names});
        crate._b = 250;
        crate._ratio = 0.1f;
        crate.transform().SetPosition({1.0f, 0.5f, -2.0f});
        crate.Save(false);
        EXPECT_EQ(Entry("crate"), c.entry);
        EXPECT_TRUE(crate.IsSaved());
    }
}

TEST_F(PersistenceTest, LoadAssignsTheStoredMembers) {
    struct Case {
        const char* entry;
        int32_t a;
        int32_t b;
    };
    const std::vector<Case> cases = {
        {"a!1;;b!2;", 1, 2},          // empty pieces are dropped
        {"old!5;b!7;", -1, 7},        // a member that no longer exists is skipped
        {"old!5;old!6;b!7;", -1, 7},  // even twice
        {"a!1!junk;", 1, -1},         // parts after a second '!' are ignored
        {"b!3", -1, 3},               // no final ';'
        {"", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Put("crate", c.entry);
        Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a", "b"}});
        // No entry holds -1, so a member that is still -1 afterwards was not assigned by the load.
        crate._a = crate._b = -1;
        crate.Load();
        EXPECT_EQ(crate._a, c.a);
        EXPECT_EQ(crate._b, c.b);
        EXPECT_TRUE(crate.IsLoaded());
    }
}

TEST_F(PersistenceTest, MembersOfEveryKindRoundTrip) {
    // The list mixes plain fields, a static field, a property with getter and setter, and values
    // of the transform, since each is reached in a different way.
    const Settings settings{
        "crate", {"_label", "_ratio", "_shared", "Offset", "Position", "LocalRotation", "LocalScale"}};
    Crate& saved = Spawn<Crate>("Box", settings);
    saved._label = "red box";
    saved._ratio = 0.75f;
    Crate::_shared = 1234567890123;
    saved.SetOffset({0.5f, -4.0f});
    saved.transform().SetPosition({3.0f, 2.0f, 1.0f});
    // The constructor takes w first, so this sets y to 1, a half turn about the y axis. The stored
    // text has the order x, y, z, w, and a mix-up between the two would show in the y check below.
    saved.transform().SetLocalRotation(engine::Quaternion(0.0f, 0.0f, 1.0f, 0.0f));
    saved.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    saved.Save(false);
    // Both crates share the static member. Unless it is cleared here, the check below would pass
    // even if the load never touched it.
    Crate::_shared = 0;

    Crate& loaded = Spawn<Crate>("Other", settings);
    loaded.Load();
    EXPECT_EQ(loaded._label, "red box");
    EXPECT_EQ(loaded._ratio, 0.75f);
    EXPECT_EQ(Crate::_shared, 1234567890123);
    EXPECT_EQ(loaded.Offset(), engine::Vector2(0.5f, -4.0f));
    EXPECT_EQ(loaded.transform().position(), Vector3(3.0f, 2.0f, 1.0f));
    EXPECT_EQ(loaded.transform().localRotation().y, 1.0f);
    EXPECT_EQ(loaded.transform().localScale(), Vector3(2.0f));
    EXPECT_TRUE(loaded.IsSynchronized());
}

TEST_F(PersistenceTest, AnOptionalTextKeepsAbsentAndEmptyApart) {
    struct Case {
        const char* entry;
        std::optional<std::string> loaded;
    };
    const std::vector<Case> cases = {
        {"_nickname!\u25C4\u2022NULL\u2022\u25BA;", std::nullopt},
        {"_nickname!;", std::string()},
        {"_nickname!Rex;", std::string("Rex")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Put("crate", c.entry);
        // The starting text differs from what each case loads, so a load that skipped the member
        // would be noticed. Saving again must then give back the very entry that was read.
        Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"_nickname"}},
                                    [](Crate& made) { made._nickname = "before the load"; });
        crate.Load();
        EXPECT_EQ(crate._nickname, c.loaded);
        EXPECT_TRUE(crate.IsSynchronized());
        crate.Save(false);
        EXPECT_EQ(Entry("crate"), c.entry);
    }
}

TEST_F(PersistenceTest, UnreadableEntryChangesNothingAndIsKeptAside) {
    struct Case {
        const char* entry;
        bool overflow;
        bool duplicate;
    };
    // The flags pick the expected exception: 99999999999 is a well-formed number beyond the
    // int32_t limit of 2147483647 and so an overflow, while 'x', a missing value and the
    // absent-text marker are format errors for a number.
    const std::vector<Case> cases = {
        {"a!1;b!x;", false, false},  // decoded before any assignment: a stays
        {"a!1;b;", false, false},    // no value part
        {"a!1;b!99999999999;", true, false},
        {"a!1;a!2;", false, true},
        {"a!\u25C4\u2022NULL\u2022\u25BA;", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The copy kept aside by the previous case would not be overwritten, so without this the
        // check of "crate.unreadable" would see the older text.
        ASSERT_TRUE(store().DeleteAll());
        Put("crate", c.entry);
        Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a", "b"}});
        std::vector<std::string> events;
        Listen(crate, events);
        // After its first frame the component raises events at once. Without this step an empty
        // event list could just mean that delivery was still pending.
        h.Step();
        if (c.duplicate)
            EXPECT_THROW(crate.Load(), SerializationException);
        else if (c.overflow)
            EXPECT_THROW(crate.Load(), ValueOverflowError);
        else
            EXPECT_THROW(crate.Load(), ValueFormatError);
        // Each entry begins with a piece for a, and in all but the last that piece is readable on
        // its own, so 0 shows that the failure came before any assignment.
        EXPECT_EQ(crate._a, 0);
        EXPECT_FALSE(crate.IsLoaded());
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Entry("crate.unreadable"), c.entry);
        EXPECT_EQ(h.log().Count("the stored entry 'crate' cannot be read"), 1u);
        h.log().Clear();
    }
}

// The first damaged text is the one worth keeping, so a later failure under the same key leaves
// the existing copy alone.
TEST_F(PersistenceTest, AnEarlierUnreadableCopyIsNotOverwritten) {
    Put("crate", "a!first;");
    Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a"}});
    EXPECT_THROW(crate.Load(), ValueFormatError);
    Put("crate", "a!second;");
    EXPECT_THROW(crate.Load(), ValueFormatError);
    EXPECT_EQ(Entry("crate.unreadable"), "a!first;");
}

TEST_F(PersistenceTest, FailedSaveStoresNothing) {
    struct Case {
        std::vector<std::string> names;
        const char* label;
    };
    // The separators ';' and '!' are not escaped in a text value. A label such as "x;y" would read
    // back as two pieces, so the save refuses it. In each case a valid member comes first, which
    // shows that no partial entry is written.
    const std::vector<Case> cases = {
        {{"a", "a"}, ""},          // listed twice
        {{"a", "missing"}, ""},    // no such member
        {{"a", "_label"}, "x;y"},  // would split the entry
        {{"a", "_label"}, "x!y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.back() + c.label);
        Crate& crate =
            Spawn<Crate>("Box", Settings{"crate", c.names}, [&](Crate& made) { made._label = c.label; });
        std::vector<std::string> events;
        Listen(crate, events);
        h.Step();
        EXPECT_THROW(crate.Save(true), SerializationException);
        // All cases use the same key, so this also relies on none of the earlier ones having
        // stored anything.
        EXPECT_FALSE(crate.HasSavedData());
        EXPECT_FALSE(crate.IsSaved());
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(PersistenceTest, MissingSettingsNameTheComponent) {
    Crate& crate = Spawn<Crate>("Box", std::nullopt);
    h.Step();
    EXPECT_TRUE(h.log().lines().empty());  // not an error until it is used
    const std::string message = "[Class 'Crate', Object 'Box']-> Serialization settings not found.";
    // The plus sign turns each lambda into a plain function pointer; the lambdas have different
    // types and could not share one braced list otherwise.
    for (auto operation : {+[](Crate& c) { c.Save(false); }, +[](Crate& c) { c.Load(); },
                           +[](Crate& c) { (void)c.IsSynchronized(); }}) {
        try {
            operation(crate);
            ADD_FAILURE() << "no exception";
        } catch (const SerializationException& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    EXPECT_STREQ(SerializationException("as it stands").what(), "as it stands");
}

TEST_F(PersistenceTest, EventsBeforeTheFirstRunStepArriveInIt) {
    // Creation time: load (no entry), then save; both events come in Start, load first.
    Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a"}, true}, [](Crate& c) { c._a = 5; });
    crate.Save(false);
    EXPECT_TRUE(crate.IsLoaded());
    EXPECT_TRUE(crate.IsSaved());
    std::vector<std::string> events;
    // Subscribing after both operations is still in time, because delivery waits for the first
    // stepped frame.
    Listen(crate, events);
    EXPECT_TRUE(events.empty());
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"load", "save"}));

    // From then on they are raised at once.
    crate.Save(false);
    crate.Load();
    EXPECT_EQ(events, (std::vector<std::string>{"load", "save", "save", "load"}));
    h.Step();
    // Still four: events that were raised at once are not delivered a second time by the next
    // frame.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(PersistenceTest, LoadOnCreationReadsTheEntryFirst) {
    Put("crate", "a!41;");
    Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a"}, true});
    EXPECT_EQ(crate._a, 41);
    // The same entry is in the store, so the 0 is due to the third setting alone.
    Crate& notLoading = Spawn<Crate>("Box", Settings{"crate", {"a"}, false});
    EXPECT_EQ(notLoading._a, 0);
    EXPECT_FALSE(notLoading.IsLoaded());
}

TEST_F(PersistenceTest, LoadWithoutEntryStillCounts) {
    Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a"}});
    std::vector<std::string> events;
    Listen(crate, events);
    h.Step();
    crate._a = 3;
    // With no entry there is nothing to assign, so the 3 stays, yet the component counts as loaded
    // and raises its event. Code waiting for a load is therefore released on a first run too.
    crate.Load();
    EXPECT_EQ(crate._a, 3);
    EXPECT_TRUE(crate.IsLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"load"});
}

TEST_F(PersistenceTest, IsSynchronizedComparesTheStoredMembers) {
    Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a", "b"}});
    EXPECT_FALSE(crate.IsSynchronized());  // no entry
    crate._a = 4;
    crate.Save(false);
    EXPECT_TRUE(crate.IsSynchronized());
    crate._b = 1;
    EXPECT_FALSE(crate.IsSynchronized());

    Put("crate", "a!4;");  // b is not in the entry, so it is not looked at
    EXPECT_TRUE(crate.IsSynchronized());

    crate._settings = Settings{"crate", {"_ratio"}};
    // The nearest float is 1234567.75, which is saved as 1234568. The value read back differs from
    // the one in memory, so the component is out of step right after its own save.
    crate._ratio = 1234567.8f;  // 7 significant digits cannot hold it
    crate.Save(false);
    EXPECT_FALSE(crate.IsSynchronized());
}

TEST_F(PersistenceTest, SaveWithUpdateFlushesTheStore) {
    Crate& crate = Spawn<Crate>("Box", Settings{"crate", {"a"}});
    const auto wal = store().filePath().string() + "-wal";
    crate.Save(false);
    // The write is still in the write-ahead log beside the store file. A flush moves it into the
    // store and leaves the log at zero bytes, as checked below.
    EXPECT_GT(std::filesystem::file_size(wal), 0u);
    crate._a = 5;  // a value that really changes: a flush before the write would leave it in the log
    crate.Save(true);
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(Entry("crate"), "a!5;");
}

TEST_F(PersistenceTest, SingleInstanceRegistersAtCreation) {
    // Keeper inherits the base creation step, which registers the instance. Wallet overrides that
    // step without calling the base one, so its instance has to be searched for on first use, and
    // the search meets both wallets.
    struct Keeper : SerializableSingleBehaviour<Keeper> {};
    Keeper& first = Spawn<Keeper>("First", Settings{"keeper", {}});
    Spawn<Keeper>("Second", Settings{"keeper", {}});
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_EQ(h.log().Count("There is more than one manager"), 0u);  // the slot was filled at creation

    Wallet& wallet = Spawn<Wallet>("Wallet", Settings{"wallet", {"_totalCoins"}});
    Spawn<Wallet>("Spare", Settings{"wallet", {"_totalCoins"}});
    EXPECT_EQ(Wallet::Instance(), &wallet);  // found by the lookup, with the warning
    EXPECT_EQ(h.log().Count("There is more than one manager of this type in this scene : Wallet"), 1u);
}

}  // namespace
}  // namespace persistence_test
