/*
 * Builds the error's text once, at construction; the overload taking a component puts its type and
 * object name in front, so what() still names the failing object after that component is gone.
 */
#include "toolkit/serialization/SerializationException.h"

#include "engine/core/Component.h"

SerializationException::SerializationException(const std::string& message) : std::runtime_error(message) {}

SerializationException::SerializationException(const engine::Component& component, const std::string& message)
    : std::runtime_error(AddExtraInfoToMassage(component, message)) {}

std::string SerializationException::AddExtraInfoToMassage(const engine::Component& component,
                                                          const std::string& message) {
    return "[Class '" + component.TypeName() + "', Object '" + component.name() + "']-> " + message;
}
