/*
 * Start saves the ground material's colour before SetColors replaces it, so that OnDestroy can put
 * it back.
 */
#include "game/flow/ViewManager.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"

void ViewManager::Start() {
    _initialColor = _ground->color();
    _colorRecorded = true;
    SetColors();
}

void ViewManager::SetColors() {
    // An empty palette leaves the ground as it is.
    if (_colors.empty()) return;
    _ground->SetColor(
        _colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_colors.size())))].Ground);
}

void ViewManager::OnDestroy() {
    if (_colorRecorded) _ground->SetColor(_initialColor);
}
