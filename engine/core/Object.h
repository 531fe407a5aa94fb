#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SlotTable.h"

namespace engine {

/// Index plus generation; generation 0 is null. Stays valid to hold after its object is gone.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

/// The table every scene object's id lives in. Single-threaded, like the rest of the frame.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object) { return Table().Register(object); }
    static void Unregister(ObjectId id) { Table().Unregister(id); }
    static Object* Resolve(ObjectId id) { return Table().Resolve(id); }

private:
    static SlotTable<Object, ObjectId>& Table();
};

/// Base of everything in a scene that can be destroyed: game objects and components.
class Object {
public:
    Object() : id_(ObjectRegistry::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ReleaseId(); }

    ObjectId id() const { return id_; }
    /// False once destruction has begun; handles to it read as empty from then on.
    bool IsAlive() const { return !id_.IsNull(); }

protected:
    void ReleaseId() {
        if (id_.IsNull()) return;
        ObjectRegistry::Unregister(id_);
        id_ = {};
    }

private:
    ObjectId id_;
};

/// A reference that can outlive its target: reads as empty once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : id_(target ? target->id() : ObjectId{}) {}

    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace engine
