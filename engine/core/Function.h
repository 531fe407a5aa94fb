#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/BlockPool.h"

namespace engine {

template <class Signature>
class Function;

namespace function_detail {
/// What may hold nothing: an empty one makes an empty Function.
template <class T>
inline constexpr bool kNullable = std::is_pointer_v<T> || std::is_member_pointer_v<T>;
template <class Signature>
inline constexpr bool kNullable<std::function<Signature>> = true;
}  // namespace function_detail

/// A std::function whose callable lives in the block pool, whatever its size: a callback made per throw, hit
/// or flyer (a lambda holding a few handles, positions and other callbacks) allocates nothing once as many
/// have been alive at once before. Copies copy the callable, as std::function's do. An empty std::function or
/// null pointer given to it makes it empty, so `if (callback)` still tells whether there is anything to call.
template <class R, class... Args>
class Function<R(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}
    template <class F, class Stored = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Stored, Function> &&
                                       std::is_invocable_r_v<R, Stored&, Args...>>>
    Function(F&& callable) {
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "the pool's blocks are only so aligned");
        if constexpr (function_detail::kNullable<Stored>)
            if (!static_cast<bool>(callable)) return;
        void* block = block_pool::Allocate(sizeof(Stored));
        try {
            target_ = new (block) Stored(std::forward<F>(callable));
        } catch (...) {
            block_pool::Free(block, sizeof(Stored));
            throw;
        }
        ops_ = &kOps<Stored>;
    }
    Function(const Function& other) : ops_(other.ops_) {
        if (ops_) target_ = ops_->copy(other.target_);
    }
    Function(Function&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), ops_(std::exchange(other.ops_, nullptr)) {}
    Function& operator=(Function other) noexcept {
        std::swap(target_, other.target_);
        std::swap(ops_, other.ops_);
        return *this;
    }
    ~Function() {
        if (ops_) ops_->destroy(target_);
    }

    explicit operator bool() const { return ops_ != nullptr; }
    friend bool operator==(const Function& f, std::nullptr_t) { return !f; }

    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(target_, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void* (*copy)(const void*);
        void (*destroy)(void*);
    };
    template <class F>
    static constexpr Ops kOps = {[](void* f, Args&&... args) -> R {
                                     return std::invoke(*static_cast<F*>(f), std::forward<Args>(args)...);
                                 },
                                 [](const void* f) -> void* {
                                     void* block = block_pool::Allocate(sizeof(F));
                                     try {
                                         return new (block) F(*static_cast<const F*>(f));
                                     } catch (...) {
                                         block_pool::Free(block, sizeof(F));
                                         throw;
                                     }
                                 },
                                 [](void* f) {
                                     static_cast<F*>(f)->~F();
                                     block_pool::Free(f, sizeof(F));
                                 }};

    void* target_ = nullptr;
    const Ops* ops_ = nullptr;
};

}  // namespace engine
