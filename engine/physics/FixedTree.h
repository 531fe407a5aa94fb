#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/MathTypes.h"

class btCollisionObject;
class btCollisionDispatcher;
struct btDbvtAabbMm;
struct btDbvtBroadphase;
struct btDbvtNode;

namespace engine {

/// The Bullet objects that stand still (static colliders and triggers, standing bodies), kept out of Bullet's
/// world and filed straight into its broadphase's fixed tree. Bullet's step walks every object of its world
/// several times (bounds, kinematic state, islands); it never sees these, so a standing wall costs a step
/// nothing. Pairs, contacts and queries find them as usual, through the broadphase.
///
/// New and moved objects wait in a queue until Flush, which files them in one balanced batch (a wall inserted
/// in the order it was built would make a deep, lopsided tree) and at once finds their pairs with the objects
/// in motion, so neither the filing nor its first pair search is left to a later step. A batch as large as
/// half the tree (a wall built or re-placed) has the whole tree built again from its leaves instead. Pairs
/// among fixed objects are never searched: two objects that stand still never touch anything. Removal is
/// immediate.
class FixedTree {
public:
    FixedTree(btDbvtBroadphase& broadphase, btCollisionDispatcher& dispatcher);
    ~FixedTree();
    FixedTree(const FixedTree&) = delete;
    FixedTree& operator=(const FixedTree&) = delete;

    /// Takes in an object that is in no world, with the broadphase filter bits Bullet's world would give it;
    /// it is filed at the next Flush.
    void Add(btCollisionObject& object, int group, int mask);
    /// The object's placement or shape changed: it is filed again at the next Flush.
    void Moved(btCollisionObject& object);
    /// Out of the tree now, with its pairs; a queued object simply leaves the queue.
    void Remove(btCollisionObject& object);
    bool Holds(const btCollisionObject& object) const;
    /// Files the queued objects and finds their pairs with the objects in motion.
    void Flush();
    /// Keeps what Bullet's world holds in the broadphase's dynamic set: called before each step. Bullet moves
    /// a proxy no step has updated for two steps (a body that fell asleep) into the fixed set, whose tree is
    /// the whole wall; that insertion walks a tree no standing frame touches, cold in the cache (a frame at
    /// three standing frames at 128²), and the wall's tree is left a leaf deeper. A sleeper stays among the
    /// few leaves of the dynamic set instead, for a relink a step.
    void KeepSleepersDynamic();

    /// Every object held, in the order they came (changed by removals only): filing them again in this order
    /// gives the same tree.
    std::vector<btCollisionObject*> Objects() const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        btCollisionObject* object;
        int group;
        int mask;
        bool queued;
    };
    Entry& EntryOf(const btCollisionObject& object);
    const Entry& EntryOf(const btCollisionObject& object) const;
    void Queue(Entry& entry);
    void TakeLeafOut(btCollisionObject& object);
    /// Builds the fixed set again, balanced, from its leaves and leaves for the fresh objects (their boxes
    /// beside).
    void Rebuild(const std::vector<btCollisionObject*>& fresh, const std::vector<btDbvtAabbMm>& boxes);
    /// A balanced subtree over leaves sorted along the curve, halving the run at every level; its inner nodes
    /// are spares while any are left.
    btDbvtNode* Build(btDbvtNode** leaves, size_t count, btDbvtNode* parent);

    btDbvtBroadphase& broadphase_;
    btCollisionDispatcher& dispatcher_;
    std::vector<Entry> entries_;  // each object's user index 3 is its place here
    std::vector<btCollisionObject*> queue_;
    // A flush's and a rebuild's working lists, their room kept from one level to the next.
    std::vector<btCollisionObject*> batch_, fresh_;
    std::vector<btDbvtAabbMm> boxes_;
    std::vector<btDbvtNode*> leaves_, sorted_, spareNodes_;
    std::vector<Vector3> centres_;
};

}  // namespace engine
