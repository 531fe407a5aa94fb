/*
 * Fills a fresh "Container" child with randomly chosen prefabs spaced evenly over part of a path.
 * Each Create starts by dropping the earlier container, so calling it again replaces the copies.
 */
#include "game/walls/ObjectPositionerOnSopline.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/MathUtils.h"
#include "engine/path/SplinePath.h"
#include "toolkit/utils/ListUtility.h"

void ObjectPositionerOnSopline::Create() {
    if (engine::Transform* old = transform().Find("Container")) scene().DestroyImmediate(&old->gameObject());
    engine::GameObject& container = scene().CreateObject("Container");
    container.transform().SetParent(&transform(), true);
    // Checked after the swap, so a failed call leaves an empty container and none of the old
    // copies.
    if (!_splineComputer || _objects.empty()) {
        engine::Log::Error("'" + gameObject().name() + "' needs a path and at least one object to lay");
        return;
    }
    for (int i = 0; i < _objectCount; ++i) {
        // Dividing by the count keeps t below 1: four objects sit at 0, 0.25, 0.5 and 0.75, so on
        // a closed path the last does not land on the first.
        const float t = static_cast<float>(i) / static_cast<float>(_objectCount);
        const engine::SplineSample sample = _splineComputer->Evaluate(_plantingRange.Lerp(t));
        const bool wide = engine::Random::Value() < _wideProbability && !_wideObjects.empty();
        const engine::Prefab& prefab = ListUtility::GetRandomValue(wide ? _wideObjects : _objects);
        engine::GameObject& copy = scene().Instantiate(prefab);
        copy.transform().SetParent(&container.transform(), true);
        // One t for all three axes: offsets lie on the segment between the two corners.
        const glm::vec3 offset =
            wide ? glm::vec3(0.0f) : engine::Mathf::Lerp(_minOffset, _maxOffset, engine::Random::Value());
        copy.transform().SetPosition(sample.position + offset);
        if (_shouldRotate) copy.transform().SetRotation(sample.rotation);
    }
}
