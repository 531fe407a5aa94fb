/*
 * Most calls here go from the component through its game object to the scene. gameObject_ is null
 * until GameObject::Attach sets it, so a component's constructor must not use them. The type-name
 * functions need only the type.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const Time& Component::time() const {
    return gameObject_->scene().time();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before Sync, which is handed the component but not the new value.
    enabled_ = enabled;
    scene().Sync(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return scene().routines_->Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    scene().routines_->Stop(handle);
}

std::string Component::TypeName() const {
    return ShortTypeName(typeid(*this));
}

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free; if it fails, the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Drop namespaces from the outer name only: "game::Singleton<game::X>" keeps its argument.
    const size_t templateStart = name.find('<');
    // Without a '<' the whole name is searched: engine::Scene has its last scope at 6, so 8
    // characters go and Scene remains.
    const size_t lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}

}  // namespace engine
