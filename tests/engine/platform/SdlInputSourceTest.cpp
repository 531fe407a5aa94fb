/*
 * Feeds hand-made SDL events to the input source and checks the state a frame then shows. Handle
 * takes events in as they come, and Frame begins a new frame in the state and pumps the collected
 * input into it, so expectations are read after Frame. The tests follow the primary pointer, the
 * list of touches, the key axes, single key presses and the loss of focus.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/SdlInputSource.h"

namespace {

using engine::InputState;
using engine::TouchPhase;
using glm::vec2;

// A 270 x 480 window drawn at twice its size (high DPI): positions come back in drawable pixels with
// the origin bottom-left.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { source.SetSizes({270, 480}, {540, 960}); }

    void Frame() {
        // BeginFrame comes before Pump, so that what lasts one frame, such as a press, is over
        // before new input arrives.
        state.BeginFrame();
        source.Pump(state, 0.0);
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        // The zeroed event leaves fields not set here at 0.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        EXPECT_TRUE(source.Handle(e));
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window from 0 to 1, measured from the top
        // left.
        e.tfinger.x = x;
        e.tfinger.y = y;
        EXPECT_TRUE(source.Handle(e));
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        // The repeat field stays 0, so a key sent through here counts as a fresh press.
        e.key.keysym.sym = key;
        source.Handle(e);
    }

    engine::SdlInputSource source;
    InputState state;
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsTheFingerInDrawablePixelsFromTheBottom) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    EXPECT_TRUE(state.pointerWentDown());
    // Window point (10, 20) doubles to (20, 40); counted from the bottom of 960 pixels, the height
    // is 920.
    EXPECT_EQ(state.pointerPosition(), vec2(20, 960 - 40));
    Mouse(SDL_MOUSEMOTION, 100, 400);
    Frame();
    EXPECT_TRUE(state.pointerHeld());
    EXPECT_FALSE(state.pointerWentDown());
    EXPECT_EQ(state.pointerPosition(), vec2(200, 160));
    // A right press in between must not keep the left release from ending the pointer.
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, 100, 400);
    Frame();
    EXPECT_TRUE(state.pointerCameUp());
    EXPECT_FALSE(state.pointerHeld());
}

TEST_F(SdlInputTest, ATouchCountsOnceAsThePrimaryPointerAndEveryFingerIsATouch) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    Finger(SDL_FINGERDOWN, 91, 0.1f, 0.9f);
    Frame();
    EXPECT_TRUE(state.pointerWentDown());
    // Half of 540 is 270; a quarter down from the top of 960 is 240, which is 720 from the bottom.
    EXPECT_EQ(state.pointerPosition(), vec2(270, 720));
    ASSERT_EQ(state.touches().size(), 2u);
    // SDL's ids 77 and 91 become small numbers, given in the order the fingers landed.
    EXPECT_EQ(state.touches()[0].fingerId, 0);
    EXPECT_EQ(state.touches()[1].fingerId, 1);
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Began);

    Finger(SDL_FINGERMOTION, 91, 0.2f, 0.9f);  // the second finger does not move the pointer
    Mouse(SDL_MOUSEBUTTONUP, 135, 120, SDL_TOUCH_MOUSEID);
    Frame();
    // The mouse release was SDL's copy of a touch, so it must not lift the pointer while finger 77
    // is still down.
    EXPECT_FALSE(state.pointerCameUp());
    EXPECT_EQ(state.pointerPosition(), vec2(270, 720));
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Moved);

    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Frame();
    EXPECT_TRUE(state.pointerCameUp());
    // The lift carries its own position, and the pointer takes it: half of 960 is 480.
    EXPECT_EQ(state.pointerPosition(), vec2(270, 480));
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(state.touches().size(), 1u) << "an ended touch shows for one frame";
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Frame();
    EXPECT_TRUE(state.pointerWentDown()) << "the next finger down becomes the pointer";
    // Finger 91 still holds id 1, so 0 is the free one.
    EXPECT_EQ(state.touches().back().fingerId, 0) << "the lifted finger's id is reused";
}

TEST_F(SdlInputTest, ArrowKeysDriveTheAxes) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel: left and right together give 0, while down alone still gives -1.
    const Case cases[] = {
        {{}, 0, 0},
        {{SDLK_LEFT}, -1, 0},
        {{SDLK_RIGHT, SDLK_UP}, 1, 1},
        {{SDLK_LEFT, SDLK_RIGHT, SDLK_DOWN}, 0, -1},
    };
    for (const Case& c : cases) {
        // All four keys are released first, so that nothing held in the previous case carries
        // over.
        for (SDL_Keycode k : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) Key(SDL_KEYUP, k);
        for (SDL_Keycode k : c.held) Key(SDL_KEYDOWN, k);
        Frame();
        EXPECT_EQ(state.GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(state.GetAxis("Vertical"), c.vertical);
    }
}

// Escape and a phone's back button pause, F3 shows the frame times: each press counts in one frame
// only, a key held down (SDL's repeats) does not press again, and a loss of focus is told once.
TEST_F(SdlInputTest, KeyPressesAndALossOfFocusCountForOneFrame) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(state.keyWentDown(engine::Key::Escape));
    EXPECT_FALSE(state.keyWentDown(engine::Key::F3));
    // Built by hand because Key cannot send a repeat.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_ESCAPE;
    repeat.key.repeat = 1;
    source.Handle(repeat);
    Frame();
    EXPECT_FALSE(state.keyWentDown(engine::Key::Escape)) << "held, not pressed again";
    // The back button counts as Escape, even though the Escape key itself was never released.
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_F3);
    Frame();
    EXPECT_TRUE(state.keyWentDown(engine::Key::Escape));
    EXPECT_TRUE(state.keyWentDown(engine::Key::F3));

    EXPECT_FALSE(state.focusLost());
    source.LoseFocus();
    // The loss waits in the source until the next pump hands it to the state.
    EXPECT_TRUE(source.FocusLossPending());
    Frame();
    EXPECT_TRUE(state.focusLost());
    EXPECT_FALSE(source.FocusLossPending());
    Frame();
    EXPECT_FALSE(state.focusLost());
    EXPECT_FALSE(state.keyWentDown(engine::Key::F3));
}

}  // namespace
