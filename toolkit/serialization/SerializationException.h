#pragma once

#include <stdexcept>
#include <string>

namespace engine {
class Component;
}

/// The persistence framework's error for misuse and unusable settings.
class SerializationException : public std::runtime_error {
public:
    /// The message as it stands.
    explicit SerializationException(const std::string& message);
    /// "[Class '<type>', Object '<object>']-> " and the message.
    SerializationException(const engine::Component& component, const std::string& message);

private:
    static std::string AddExtraInfoToMassage(const engine::Component& component, const std::string& message);
};
