#pragma once

#include <cstdint>
#include <string>

namespace engine::gl {

/// A linked shader program. The sources are bodies: the version line for desktop GL or GL ES is
/// put in front at build time.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// False with the compiler's log in error.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody, std::string& error);
    void Use() const;
    int Uniform(const char* name) const;

private:
    uint32_t id_ = 0;
};

}  // namespace engine::gl
