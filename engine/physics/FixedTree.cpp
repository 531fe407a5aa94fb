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
constexpr size_t kRebuildAt = 64;                          // a smaller batch goes in leaf by leaf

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

FixedTree::~FixedTree() {
    assert(entries_.empty() && "every fixed object leaves before its world");
}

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

void FixedTree::Moved(btCollisionObject& object) {
    Queue(EntryOf(object));
}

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
    std::vector<btCollisionObject*>& batch = batch_;
    batch.swap(queue_);  // the queue keeps the room of the last batch

    btDbvt& fixed = broadphase_.m_sets[kFixedSet];
    // A batch as large as the tree (a wall built, or re-placed for a new level) has the whole tree built
    // again from its leaves, which costs less than putting each leaf in on its own.
    const bool rebuild =
        batch.size() >= kRebuildAt && batch.size() >= static_cast<size_t>(fixed.m_leaves) / 2;
    bool moved = false;
    std::vector<btCollisionObject*>& fresh = fresh_;  // need a leaf in the fixed set
    std::vector<btDbvtVolume>& boxes = boxes_;
    fresh.clear();
    boxes.clear();
    for (btCollisionObject* object : batch) {
        Entry& entry = EntryOf(*object);
        entry.queued = false;
        btVector3 min, max;  // the shape's own box, as Bullet's world files a new object
        object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
        const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
        if (auto* proxy = static_cast<btDbvtProxy*>(object->getBroadphaseHandle())) {
            moved = true;
            proxy->m_aabbMin = min;
            proxy->m_aabbMax = max;
            if (rebuild && proxy->stage == kFixedStage) {
                proxy->leaf->volume = box;  // the rebuild below sets the tree right
                continue;
            }
            TakeLeafOut(*object);
        } else {
            // As the broadphase makes a proxy, but bound for the fixed set at once and without a query of its
            // own.
            auto* made = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
                btDbvtProxy(min, max, object, entry.group, entry.mask);
            made->m_uniqueId = ++broadphase_.m_gid;
            object->setBroadphaseHandle(made);
        }
        fresh.push_back(object);
        boxes.push_back(box);
    }
    if (rebuild) {
        Rebuild(fresh, boxes);
    } else {
        std::vector<Vector3> centres;
        centres.reserve(boxes.size());
        for (const btDbvtVolume& box : boxes) centres.push_back(FromBullet(box.Center()));
        for (uint32_t i : BalancedOrder(centres)) {
            auto& proxy = *static_cast<btDbvtProxy*>(fresh[i]->getBroadphaseHandle());
            proxy.leaf = fixed.insert(boxes[i], &proxy);
            proxy.stage = kFixedStage;
            Link(proxy, broadphase_.m_stageRoots[kFixedStage]);
        }
    }
    batch.clear();
    // Pairs a moved object left behind go in the broadphase's own clean-up of pairs that stopped overlapping.
    if (moved) broadphase_.m_needcleanup = true;

    // The first pair search: whatever is in motion against the fixed set, new leaves included (pairs that
    // exist already are found again and kept as they are).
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

void FixedTree::KeepSleepersDynamic() {
    // The coming step moves the stage after the current one into the fixed set: its proxies join the current
    // stage, as an update this step would have put them.
    const int current = broadphase_.m_stageCurrent;
    btDbvtProxy*& due = broadphase_.m_stageRoots[(current + 1) % btDbvtBroadphase::STAGECOUNT];
    while (btDbvtProxy* proxy = due) {
        Unlink(*proxy, due);
        proxy->stage = current;
        Link(*proxy, broadphase_.m_stageRoots[current]);
    }
}

void FixedTree::Rebuild(const std::vector<btCollisionObject*>& fresh,
                        const std::vector<btDbvtVolume>& boxes) {
    btDbvt& fixed = broadphase_.m_sets[kFixedSet];
    // The leaves stay; the inner nodes are taken apart and used again for the new tree.
    std::vector<btDbvtNode*>& leaves = leaves_;
    leaves.clear();
    for (btDbvtProxy* proxy = broadphase_.m_stageRoots[kFixedStage]; proxy; proxy = proxy->links[1])
        leaves.push_back(proxy->leaf);
    spareNodes_.clear();
    if (fixed.m_root && fixed.m_root->isinternal()) spareNodes_.push_back(fixed.m_root);
    for (size_t i = 0; i < spareNodes_.size(); ++i)
        for (btDbvtNode* child : spareNodes_[i]->childs)
            if (child->isinternal()) spareNodes_.push_back(child);
    for (size_t i = 0; i < fresh.size(); ++i) {
        auto& proxy = *static_cast<btDbvtProxy*>(fresh[i]->getBroadphaseHandle());
        auto* leaf = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
        leaf->volume = boxes[i];
        leaf->data = &proxy;
        leaf->childs[1] = nullptr;  // a leaf
        proxy.leaf = leaf;
        proxy.stage = kFixedStage;
        Link(proxy, broadphase_.m_stageRoots[kFixedStage]);
        leaves.push_back(leaf);
    }
    centres_.clear();
    for (const btDbvtNode* leaf : leaves) centres_.push_back(FromBullet(leaf->volume.Center()));
    sorted_.clear();
    for (uint32_t i : CurveOrder(centres_)) sorted_.push_back(leaves[i]);
    fixed.m_root = sorted_.empty() ? nullptr : Build(sorted_.data(), sorted_.size(), nullptr);
    fixed.m_leaves = static_cast<int>(sorted_.size());
    // A smaller tree leaves some over (nodes are Bullet's aligned allocations, as the tree frees them).
    for (btDbvtNode* node : spareNodes_) btAlignedFree(node);
    spareNodes_.clear();
}

btDbvtNode* FixedTree::Build(btDbvtNode** leaves, size_t count, btDbvtNode* parent) {
    if (count == 1) {
        leaves[0]->parent = parent;
        return leaves[0];
    }
    btDbvtNode* node = nullptr;
    if (spareNodes_.empty()) {
        node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    } else {
        node = spareNodes_.back();
        spareNodes_.pop_back();
    }
    node->parent = parent;
    const size_t half = count / 2;
    node->childs[0] = Build(leaves, half, node);
    node->childs[1] = Build(leaves + half, count - half, node);
    Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
    return node;
}

}  // namespace engine
