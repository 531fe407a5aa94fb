/*
 * Enters the light into the scene's render system while enabled; on disable, a missing system is
 * skipped.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    scene().System<RenderSystem>().Add(*this);
}

void Light::OnDisable() {
    if (auto* system = scene().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
