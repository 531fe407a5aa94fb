#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

/// Switches off collisions between every collider of one group and every collider of the other.
class IgnoreColliders : public engine::Component {
public:
    void Awake() override {
        if (_groupA.empty() || _groupB.empty()) return;
        auto& world = scene().System<engine::PhysicsWorld>();
        for (engine::Collider* a : _groupA)
            for (engine::Collider* b : _groupB) world.IgnoreCollision(*a, *b, true);
    }

    std::vector<engine::Collider*> _groupA;
    std::vector<engine::Collider*> _groupB;
};
