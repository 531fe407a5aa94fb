#pragma once

#include "engine/math/MathTypes.h"

/// The characters' presentation: eyes, hit flash and dizzy swirl, upright torque, animation. The
/// figure is a pill 1.25 m tall and 1 m wide (ThrowTuning.h) whose eyes (0.22 m, 0.34 m apart) sit
/// 0.3 m above its centre.
namespace lifetuning {

// ---- Eyes --------------------------------------------------------------------------------------
/// At a full drag the eyes slide 5 cm toward the aim: plainly leaning, still on the face.
constexpr float kEyeShift = 0.05f;
/// A full drag turns the gaze 45° from the viewer toward the aim.
constexpr float kLookToTargetFactor = 1.0f;

// ---- Hit ---------------------------------------------------------------------------------------
/// One flash step: two flashes in 0.8 s.
constexpr float kFlashStep = 0.2f;
/// The dizzy swirl: a few stars circling over the head for as long as the eyes roll (1.7 s), each
/// 0.3 m across (15 px on a 540 × 960 screen at the play spot), on a ring a little wider than the head.
constexpr engine::Vector3 kSwirlSpot{0.0f, 0.85f, 0.0f};
/// Tipped toward the camera, so the circle reads as a ring from the camera's height.
constexpr float kSwirlTilt = -30.0f;
constexpr int kSwirlStars = 6;
constexpr float kSwirlLifetime = 1.7f;
constexpr float kSwirlRadius = 0.45f;
constexpr float kSwirlDegreesPerSecond = 300.0f;
constexpr float kSwirlStarSize = 0.3f;
/// Deep yellow to orange: the soft dots stand out against the pale sky.
constexpr engine::Color kSwirlColor{1.0f, 0.78f, 0.05f, 1.0f};
constexpr engine::Color kSwirlColorAlternative{1.0f, 0.5f, 0.05f, 1.0f};

// ---- Body --------------------------------------------------------------------------------------
/// Both upright torques hold the body: the gentle one (gain 25) stays on while a hit's flash has the
/// strong one (50) off, so a struck figure reels, up to 35° from a 15 m/s ball, but never lies down.
/// Angular velocity lost per second: with it the figure rocks back upright within about a second
/// of the flash's end (3° or less two seconds after the hit) instead of swinging through.
constexpr float kBodyAngularDrag = 12.0f;

// ---- Animation ---------------------------------------------------------------------------------
/// A shove (1 to 3 m/s) makes the figure wobble like jelly; a hop from a throw's recoil barely.
constexpr float kFullWobbleSpeed = 3.0f;
/// Each character falls away from the middle of the arena when it loses.
constexpr float kPlayerDownAngle = 80.0f;
constexpr float kBotDownAngle = -80.0f;
/// The pill lying on its side rests 0.5 m up instead of 0.625 m.
constexpr float kDownDrop = 0.12f;

}  // namespace lifetuning
