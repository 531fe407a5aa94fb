#pragma once

#include <memory>
#include <string>

namespace engine {

/// The result of loading an asset from outside: the asset, or null and a message that names the
/// file and the reason.
template <class T>
struct Loaded {
    std::shared_ptr<T> value;
    std::string error;

    explicit operator bool() const { return value != nullptr; }
};

}  // namespace engine
