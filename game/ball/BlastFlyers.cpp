/*
 * Awake subscribes to each ball's wall hits; the flyer maker is looked up at every hit, so without
 * one, or with a zero count, nothing is spawned.
 */
#include "game/ball/BlastFlyers.h"

#include <string>

#include "game/ball/BallController.h"

void BlastFlyers::Awake() {
    for (const Thrower& thrower : _throwers) {
        BallController* ball = thrower.ball;
        const TextFlyer::OutlineFont font = thrower.font;
        ball->HitBrickWallEvent.Subscribe(*this, [ball, font](int count) {
            TextFlyer* flyer = TextFlyer::Instance();
            if (count > 0 && flyer)
                flyer->SpawnText(ball->transform().position(), "+" + std::to_string(count), font);
        });
    }
}
