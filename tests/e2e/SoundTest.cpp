/*
 * Runs the game's scene with stored settings, raises gameplay events or pointer input, and checks
 * which clips the audio system starts, on which clock and in which frame. A test stores its
 * switches, level or balance, builds the scene, calls Mark() just before the event under test, and
 * then reads the plays recorded since that mark. The mark is shared fixture state, so each new
 * Mark() hides earlier plays from the helpers. The MixedSound tests go one step further and render
 * the mixer's samples themselves, to tell a held sound from a stopped one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/sound/GameSounds.h"
#include "app/sound/SoundSwitches.h"
#include "e2e/EconomySceneFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiToggle.h"
#include "game/ball/BasketController.h"
#include "game/economy/PlayerUpgradePanel.h"
#include "game/economy/UpgradeButton.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/ui/CoinUIUpdater.h"
#include "game/ui/PausePanel.h"

namespace {

using engine::AudioClock;
using engine::AudioPlayRecord;
using testing_support::EconomySceneTest;

/// The game's scene with its sounds: which plays each event starts, when and on which clock.
class Sound : public EconomySceneTest {
protected:
    engine::Audio& audio() { return h.scene().System<engine::Audio>(); }
    // Plays() compares clip pointers, so this has to return the same set the scene plays from;
    // asking by hasOutput() keeps the choice tied to the audio system in use.
    const GameSounds& Sounds() { return GameSounds::For(audio().hasOutput()); }
    /// The plays of one clip since the last Mark().
    std::vector<AudioPlayRecord> Plays(const GameSounds::Clip& clip) {
        std::vector<AudioPlayRecord> plays;
        const auto& recent = audio().recentPlays();
        // Starting at the marked index works as long as the list has only grown at its end since
        // Mark().
        for (size_t i = mark; i < recent.size(); ++i)
            if (recent[i].clip == clip.get()) plays.push_back(recent[i]);
        return plays;
    }
    // Counts plays of any clip, so an expected 0 also catches sounds the test does not name.
    size_t PlaysSinceMark() { return audio().playCount() - markCount; }
    void Mark() {
        mark = audio().recentPlays().size();
        markCount = audio().playCount();
        frame = h.scene().time().frameCount();
    }
    /// The one play of clip since the mark, on clock, started in the frame of the mark.
    void ExpectOnce(const GameSounds::Clip& clip, AudioClock clock) {
        const auto plays = Plays(clip);
        // The size is asserted before plays[0] is read. A failure here leaves this helper but not
        // the test that called it.
        ASSERT_EQ(plays.size(), 1u) << clip->name();
        EXPECT_EQ(plays[0].clock, clock) << clip->name();
        // Where a test steps once after Mark(), that step must still carry the frame number read
        // at the mark; a sound starting one step later fails here.
        EXPECT_EQ(plays[0].frame, frame) << clip->name() << ": within the frame of its event";
    }
    void ExpectNone(const GameSounds::Clip& clip) { EXPECT_TRUE(Plays(clip).empty()) << clip->name(); }
    void TapOn(const engine::GameObject& object) {
        Tap(object.GetComponent<engine::RectTransform>()->screenRect().center);
    }
    engine::UiToggle& SoundToggle() { return *h.scene().Find("Sound")->GetComponent<engine::UiToggle>(); }

    size_t mark = 0;
    // A running total kept beside the list index: mark selects records to look at, markCount only
    // gives a difference.
    uint64_t markCount = 0;
    uint64_t frame = 0;
};

TEST_F(Sound, ABlastThudsOnceWithAFewClatterVoicesOnGameTime) {
    BuildWithEconomy();
    StartLevel();
    Mark();
    refs.player->_ballController->HitBrickWallEvent.Raise(12);
    ExpectOnce(Sounds().thud, AudioClock::Game);
    // Clatter has several clips and any of them may be picked, so the voices are summed over the
    // whole set instead of expecting a particular clip.
    size_t clatter = 0;
    for (const auto& clip : Sounds().clatter) {
        for (const AudioPlayRecord& play : Plays(clip)) {
            EXPECT_EQ(play.clock, AudioClock::Game);
            ++clatter;
        }
    }
    EXPECT_EQ(clatter, 3u) << "a voice per six bricks, not one per brick";

    // Weight grows with the bricks: louder and lower for 40 than for 12, no more clatter than four voices.
    const AudioPlayRecord small = Plays(Sounds().thud)[0];
    // The first thud was copied into small before this, because after a new mark Plays() no longer
    // returns it.
    Mark();
    refs.player->_ballController->HitBrickWallEvent.Raise(200);
    const AudioPlayRecord big = Plays(Sounds().thud).at(0);
    EXPECT_GT(big.volume, small.volume);
    EXPECT_LT(big.pitch, small.pitch);
    // One thud and four clatter voices, counted over all clips, so 200 bricks may start nothing
    // else either.
    EXPECT_EQ(PlaysSinceMark(), 1u + 4u);
}

TEST_F(Sound, ABasketPassSwishesOnGameTimeAndItsFlyerBlipsOnRealTime) {
    BuildWithEconomy();
    StartLevel();
    Mark();
    auto* basket = h.scene().FindObjectOfType<BasketController>();
    // No step follows, so both sounds must have started by the time Raise returns.
    basket->BallPassedEvent.Raise(refs.player->_ballController);
    ExpectOnce(Sounds().swish, AudioClock::Game);
    ExpectOnce(Sounds().flyer, AudioClock::Real);
}

TEST_F(Sound, AWinPlaysTheFanfareOnceOnRealTime) {
    BuildWithEconomy();
    StartLevel();
    refs.player->_ballController->HitBrickWallEvent.Raise(WallBricks());
    // Marked after the blast, which keeps the blast's own sounds out of the window and makes the
    // deciding step the marked frame.
    Mark();
    h.Step();  // the judge decides in this frame
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Won);
    ExpectOnce(Sounds().fanfare, AudioClock::Real);
    ExpectNone(Sounds().sting);
    h.Run(2.0f);
    // The mark has not moved, so a second fanfare anywhere in these two seconds would make this 2.
    EXPECT_EQ(Plays(Sounds().fanfare).size(), 1u);
}

TEST_F(Sound, CoinsCountOnRealTimeShortOrLongAsTheCounterCounts) {
    BuildWithEconomy();
    Mark();
    // The limit itself still counts as small change and one coin more does not, so the two
    // additions pin both sides of the boundary.
    wallet->AddCoins(CoinUIUpdater::kSmallChange);
    ExpectOnce(Sounds().coinsShort, AudioClock::Real);
    ExpectNone(Sounds().coinsLong);
    Mark();
    wallet->AddCoins(CoinUIUpdater::kSmallChange + 1);
    ExpectOnce(Sounds().coinsLong, AudioClock::Real);
    Mark();
    wallet->RemoveCoins(5);
    EXPECT_EQ(PlaysSinceMark(), 0u) << "spending is the purchase's sound";
}

TEST_F(Sound, ALossPlaysTheStingOnceOnRealTime) {
    StoreLevel(2);  // against the bot
    BuildWithEconomy();
    StartLevel();
    // Marked before the event, so the sting is caught whether it starts in the event or in the
    // step after it; either way it must carry this frame number.
    Mark();
    LevelCompleteDetector::Instance()->TestFailEvent();
    h.Step();
    ExpectOnce(Sounds().sting, AudioClock::Real);
    ExpectNone(Sounds().fanfare);
}

TEST_F(Sound, APurchaseRingsOnceOnRealTimeAndItsButtonTaps) {
    // Stored before the build so that slot 0 is already affordable when the menu appears.
    StoreBalance(100);
    BuildWithEconomy();
    auto* row = h.scene().FindObjectOfType<PlayerUpgradePanel>();
    ASSERT_NE(row, nullptr);
    const glm::vec2 button =
        row->_upgradeButtons[0]->gameObject().GetComponent<engine::RectTransform>()->screenRect().center;
    h.PointerDown(button);
    h.Step();
    h.PointerUp(button);
    // The press has had its own step; the release is handled in the next one. Marking between them
    // makes that step the frame in which both sounds must start.
    Mark();
    h.Step();
    ExpectOnce(Sounds().purchase, AudioClock::Real);
    ExpectOnce(Sounds().tap, AudioClock::Real);
    EXPECT_LT(wallet->TotalCoins(), 100);
}

TEST_F(Sound, TheSoundSwitchSilencesEverythingIsStoredAndTapsOnlyWhenTurnedOn) {
    BuildWithEconomy();
    ASSERT_TRUE(SoundToggle().isOn()) << "on when nothing is stored";
    Mark();
    TapOn(SoundToggle().gameObject());
    EXPECT_FALSE(SoundToggle().isOn());
    EXPECT_FALSE(audio().enabled());
    // The fallback of -1 tells a switch that was never written from one stored as 0.
    EXPECT_EQ(store->GetInt(SoundSwitches::IsSoundOn, -1), 0);
    EXPECT_EQ(PlaysSinceMark(), 0u) << "switching off is silent";

    // There is no new mark here: nothing played while switching off, so the tap and the ambience
    // counted below both belong to switching on.
    TapOn(SoundToggle().gameObject());
    EXPECT_TRUE(audio().enabled());
    EXPECT_EQ(store->GetInt(SoundSwitches::IsSoundOn, -1), 1);
    EXPECT_EQ(Plays(Sounds().tap).size(), 1u) << "switching on confirms with a tap";
    EXPECT_EQ(Plays(Sounds().ambience).size(), 1u) << "the music comes back";

    TapOn(SoundToggle().gameObject());
    Mark();
    StartLevel();
    refs.player->_ballController->HitBrickWallEvent.Raise(WallBricks());
    h.Run(2.0f);
    // Asserts that the win really happened; otherwise the silence checked next would prove
    // nothing.
    ASSERT_EQ(GameManager::Instance()->Phase(), GamePhase::Won);
    EXPECT_EQ(PlaysSinceMark(), 0u) << "a blast and a win, silent";
}

TEST_F(Sound, StoredSwitchesStartTheGameSilentOrWithoutMusic) {
    ASSERT_TRUE(store->SetInt(SoundSwitches::IsMusicOn, 0));
    BuildWithEconomy();
    EXPECT_TRUE(audio().enabled());
    EXPECT_FALSE(audio().busEnabled(engine::AudioBus::Music));
    // Read without a mark, so it covers everything since the audio system was created, the build
    // included.
    EXPECT_EQ(audio().playCount(), 0u) << "no music bed";
    StartLevel();
    Mark();
    refs.player->_ballController->HitBrickWallEvent.Raise(3);
    // Only the music bus is off, so effects must still be heard.
    ExpectOnce(Sounds().thud, AudioClock::Game);
}

TEST_F(Sound, AStoredSwitchOffStartsSilent) {
    ASSERT_TRUE(store->SetInt(SoundSwitches::IsSoundOn, 0));
    BuildWithEconomy();
    EXPECT_FALSE(SoundToggle().isOn());
    EXPECT_FALSE(audio().enabled());
    StartLevel();
    refs.player->_ballController->HitBrickWallEvent.Raise(10);
    h.Step();
    EXPECT_EQ(audio().playCount(), 0u);
}

// A switch stored as anything but 0 or 1 is damage: kept aside, and the sound plays as by default.
TEST_F(Sound, AStoredSwitchOutOfRangeIsKeptAsideAndReadsAsOn) {
    ASSERT_TRUE(store->SetInt(SoundSwitches::IsSoundOn, 7));
    BuildWithEconomy();
    EXPECT_TRUE(SoundToggle().isOn());
    EXPECT_TRUE(audio().enabled());
    // The bad value is copied to a second key; reading 7 there shows it was kept and not merely
    // overwritten by the default.
    EXPECT_EQ(store->GetInt(std::string(SoundSwitches::IsSoundOn) + ".unreadable", -1), 7);
}

TEST_F(Sound, TheFirstBlastIsInTheNextBufferTheMixerRenders) {
    ASSERT_TRUE(store->SetInt(SoundSwitches::IsMusicOn, 0));
    // Chosen before the build, so that the scene's sounds go to the mixer this test renders by
    // hand.
    engine::Mixer& mixer = h.scene().System<engine::Audio>().UseOwnMixing();
    BuildWithEconomy();
    StartLevel();
    // Interleaved stereo: 512 frames need 1024 floats, and at 48 kHz they last 512 / 48000 s,
    // about 10.7 ms.
    std::vector<float> buffer(2 * 512);
    auto peak = [&] {
        // Each call renders the next 512 frames, so the two checks below look at consecutive
        // buffers. No scene step runs between the blast and the second one.
        mixer.Render(buffer.data(), 512);
        float p = 0.0f;
        for (float s : buffer) p = std::max(p, std::abs(s));
        return p;
    };
    EXPECT_EQ(peak(), 0.0f) << "silence before";
    refs.player->_ballController->HitBrickWallEvent.Raise(20);
    EXPECT_GT(peak(), 0.01f) << "the thud sounds in the first 10.7 ms after its event";
}

TEST_F(Sound, AimingStretchesOnRealTimeWhileTheGameSlows) {
    BuildWithEconomy();
    StartLevel();
    Mark();
    h.PointerDown({270, 300});
    h.Step();
    h.PointerMove({270, 200});
    h.Step();
    const auto stretch = Plays(Sounds().stretch);
    ASSERT_EQ(stretch.size(), 1u);
    EXPECT_EQ(stretch[0].clock, AudioClock::Real);
    EXPECT_LT(h.scene().time().timeScale(), 1.0f) << "aiming slows the game";
    h.PointerUp({270, 200});
    // Marked after the drag, so the whoosh must come from the release step and a stretch started
    // again there would be caught.
    Mark();
    h.Step();
    ExpectOnce(Sounds().whoosh, AudioClock::Game);
    ExpectNone(Sounds().stretch);
}

/// The scene's own mix, music off, rendered a buffer at a time.
class MixedSound : public Sound {
protected:
    void BuildMixed() {
        // Music has to be off in the store before the build, or its bed would hide the silences
        // these tests measure.
        ASSERT_TRUE(store->SetInt(SoundSwitches::IsMusicOn, 0));
        mixer = &h.scene().System<engine::Audio>().UseOwnMixing();
        BuildWithEconomy();
    }
    /// Left and right peaks of the next 50 ms, after a 20 ms fade is left alone.
    float Peak() {
        // 3360 frames are 70 ms at 48 kHz. The first 960 (20 ms) are rendered but not measured, so
        // the scan starts at float 1920 and covers the remaining 2400 frames. Every call moves the
        // mix 70 ms on, which makes the number and order of calls part of a test.
        std::vector<float> buffer(2 * 3360);
        mixer->Render(buffer.data(), 3360);
        float peak = 0.0f;
        for (size_t i = 2 * 960; i < buffer.size(); ++i) peak = std::max(peak, std::abs(buffer[i]));
        return peak;
    }
    PausePanel& Panel() { return *h.scene().FindObjectOfType<PausePanel>(); }
    // Null until BuildMixed() has run, so Peak() must not be called before it. The mixer belongs
    // to the audio system.
    engine::Mixer* mixer = nullptr;
};

TEST_F(MixedSound, APauseHoldsABlastsSoundAndResumeLetsItFinish) {
    BuildMixed();
    StartLevel();
    refs.player->_ballController->HitBrickWallEvent.Raise(30);
    EXPECT_GT(Peak(), 0.01f);
    Panel().Pause();
    h.Step();  // a paused frame
    EXPECT_EQ(Peak(), 0.0f) << "held, not cut: nothing plays while paused";
    // Two silent peaks render 140 ms in all; the thud must not advance during them, or less of it
    // would be left after Resume().
    EXPECT_EQ(Peak(), 0.0f);
    Panel().Resume();
    h.Step();
    EXPECT_GT(Peak(), 0.01f) << "the rest of the thud";
}

TEST_F(MixedSound, ADragHeldOverAPauseStretchesAgainOnlyAfterIt) {
    BuildMixed();
    StartLevel();
    h.PointerDown({270, 300});
    h.Step();
    h.PointerMove({270, 150});
    h.Step();
    Peak();  // the stretch's volume glides up
    EXPECT_GT(Peak(), 0.01f);
    Panel().Pause();
    h.Step();
    // Rendered and thrown away, so the volume has 70 ms to glide down before it is measured.
    Peak();
    EXPECT_LT(Peak(), 1e-4f) << "the stretch waits silently";
    // The finger has neither moved nor lifted since the pause, so the stretch has to return from
    // the held drag alone.
    Panel().Resume();
    h.Step();
    Peak();
    EXPECT_GT(Peak(), 0.01f);
}

TEST_F(Sound, ThePausePanelsSoundSwitchFlipsTheHudsAndTheSavedSetting) {
    BuildWithEconomy();
    StartLevel();
    h.scene().FindObjectOfType<PausePanel>()->Pause();
    h.Step();
    TapOn(*h.scene().Find("Sound Switch"));
    EXPECT_FALSE(audio().enabled());
    EXPECT_FALSE(SoundToggle().isOn()) << "the HUD's switch follows";
    EXPECT_EQ(store->GetInt(SoundSwitches::IsSoundOn, -1), 0);
    // The panel's switch shows its state through a child object, which must be hidden while the
    // sound is off.
    EXPECT_FALSE(h.scene().Find("Sound Switch")->transform().Find("On")->gameObject().activeSelf());
    Mark();
    TapOn(*h.scene().Find("Sound Switch"));
    EXPECT_TRUE(audio().enabled());
    // The panel is still open here, so the confirming tap has to run on the real clock to be heard
    // during the pause.
    ExpectOnce(Sounds().tap, AudioClock::Real);
}

TEST(SoundData, EverySoundIsMadeAndAllFitInAMegabyte) {
    // No scene is built; the shared set must be complete by itself.
    const GameSounds& sounds = GameSounds::Shared();
    for (const auto& clip : sounds.All()) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0u) << clip->name();
    }
    // A drag can be held for any length of time and the ambience runs under the whole game, so
    // neither clip may end by itself.
    EXPECT_TRUE(sounds.stretch->loops());
    EXPECT_TRUE(sounds.ambience->loops());
    EXPECT_LT(sounds.Bytes(), 1u << 20);
}

}  // namespace
