#include "engine/physics/FixedTree.h"

#include <algorithm>
#include <cassert>
#include <new>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BalancedOrder.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {

constexpr int kFixedSet = btDbvtBroadphase::FIXED_SET;
constexpr int kDynamicSet = btDbvtBroadphase::DYNAMIC_SET;
constexpr int kFixedStage = btDbvtBroadphase::STAGECOUNT;  // the stage of proxies in the fixed set

// The broadphase keeps each stage's proxies in a doubly linked list; these mirror its own helpers.
void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0])
        proxy.links[0]->links[1] = proxy.links[1];
    else
        list = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

// Adds the broadphase pair of every two overlapping leaves, as the broadphase's own pair search does.
struct PairFinder final : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    explicit PairFinder(btDbvtBroadphase& b) : broadphase(b) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                                   static_cast<btDbvtProxy*>(b->data));
    }
    btDbvtBroadphase& broadphase;
};

}  // namespace

FixedTree::FixedTree(btDbvtBroadphase& broadphase, btCollisionDispatcher& dispatcher)
    : broadphase_(broadphase), dispatcher_(dispatcher) {}

FixedTree::~FixedTree() { assert(entries_.empty() && "every fixed object leaves before its world"); }

FixedTree::Entry& FixedTree::EntryOf(const btCollisionObject& object) {
    assert(Holds(object));
    return entries_[static_cast<size_t>(object.getUserIndex3())];
}

const FixedTree::Entry& FixedTree::EntryOf(const btCollisionObject& object) const {
    assert(Holds(object));
    return entries_[static_cast<size_t>(object.getUserIndex3())];
}

bool FixedTree::Holds(const btCollisionObject& object) const {
    const int index = object.getUserIndex3();
    return index >= 0 && static_cast<size_t>(index) < entries_.size() &&
           entries_[static_cast<size_t>(index)].object == &object;
}

int FixedTree::GroupOf(const btCollisionObject& object) const { return EntryOf(object).group; }

int FixedTree::MaskOf(const btCollisionObject& object) const { return EntryOf(object).mask; }

std::vector<btCollisionObject*> FixedTree::Objects() const {
    std::vector<btCollisionObject*> objects;
    objects.reserve(entries_.size());
    for (const Entry& entry : entries_) objects.push_back(entry.object);
    return objects;
}

void FixedTree::Add(btCollisionObject& object, int group, int mask) {
    assert(!Holds(object) && !object.getBroadphaseHandle() && object.getWorldArrayIndex() == -1 &&
           "a fixed object is in no world");
    // What Bullet's step would reset on an object of its world: a static object is in no island.
    object.setIslandTag(-1);
    object.setCompanionId(-1);
    object.setHitFraction(1);
    object.setUserIndex3(static_cast<int>(entries_.size()));
    entries_.push_back({&object, group, mask, false});
    Queue(entries_.back());
}

void FixedTree::Moved(btCollisionObject& object) { Queue(EntryOf(object)); }

void FixedTree::Queue(Entry& entry) {
    if (entry.queued) return;
    entry.queued = true;
    queue_.push_back(entry.object);
}

void FixedTree::Remove(btCollisionObject& object) {
    const Entry& entry = EntryOf(object);
    if (entry.queued) std::erase(queue_, &object);
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        // As Bullet's world removes an object: its pairs' algorithms first, then the proxy and its pairs.
        broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
        broadphase_.destroyProxy(proxy, &dispatcher_);
        object.setBroadphaseHandle(nullptr);
    }
    const auto index = static_cast<size_t>(object.getUserIndex3());
    entries_[index] = entries_.back();
    entries_[index].object->setUserIndex3(static_cast<int>(index));
    entries_.pop_back();
    object.setUserIndex3(-1);
}

void FixedTree::TakeLeafOut(btCollisionObject& object) {
    auto& proxy = *static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    broadphase_.m_sets[proxy.stage == kFixedStage ? kFixedSet : kDynamicSet].remove(proxy.leaf);
    Unlink(proxy, broadphase_.m_stageRoots[proxy.stage]);
    proxy.leaf = nullptr;
}

void FixedTree::Flush() {
    if (queue_.empty()) return;
    const std::vector<btCollisionObject*> batch = std::move(queue_);
    queue_.clear();

    std::vector<btDbvtVolume> boxes;
    std::vector<Vector3> centres;
    boxes.reserve(batch.size());
    centres.reserve(batch.size());
    bool moved = false;
    for (btCollisionObject* object : batch) {
        Entry& entry = EntryOf(*object);
        entry.queued = false;
        btVector3 min, max;  // the shape's own box, as Bullet's world files a new object
        object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
        boxes.push_back(btDbvtVolume::FromMM(min, max));
        centres.push_back(FromBullet((min + max) * btScalar(0.5)));
        if (auto* proxy = static_cast<btDbvtProxy*>(object->getBroadphaseHandle())) {
            TakeLeafOut(*object);
            proxy->m_aabbMin = min;
            proxy->m_aabbMax = max;
            moved = true;
        } else {
            // As the broadphase makes a proxy, but bound for the fixed set at once and without a query of its own.
            auto* fresh = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
                btDbvtProxy(min, max, object, entry.group, entry.mask);
            fresh->m_uniqueId = ++broadphase_.m_gid;
            object->setBroadphaseHandle(fresh);
        }
    }
    btDbvt& fixed = broadphase_.m_sets[kFixedSet];
    for (uint32_t i : BalancedOrder(centres)) {
        auto& proxy = *static_cast<btDbvtProxy*>(batch[i]->getBroadphaseHandle());
        proxy.leaf = fixed.insert(boxes[i], &proxy);
        proxy.stage = kFixedStage;
        Link(proxy, broadphase_.m_stageRoots[kFixedStage]);
    }
    // Pairs a moved object left behind go in the broadphase's own clean-up of pairs that stopped overlapping.
    if (moved) broadphase_.m_needcleanup = true;

    // The first pair search: whatever is in motion against the fixed set, new leaves included (pairs that exist
    // already are found again and kept as they are).
    btDbvt& dynamic = broadphase_.m_sets[kDynamicSet];
    if (dynamic.m_root && fixed.m_root) {
        btOverlappingPairCache& pairs = *broadphase_.m_paircache;
        const int before = pairs.getNumOverlappingPairs();
        PairFinder finder(broadphase_);
        dynamic.collideTTpersistentStack(dynamic.m_root, fixed.m_root, finder);
        // The broadphase's next clean-up looks at no fewer pairs than were new.
        broadphase_.m_newpairs += std::max(pairs.getNumOverlappingPairs() - before, 0);
    }
}

}  // namespace engine
