/*
 * Builds GL programs from source bodies: Compile puts the version line in front of each stage, and
 * Build links the two stages and reports the first failure as text. Use and Uniform rely on a
 * Build that succeeded.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/GlApi.h"

namespace engine::gl {

namespace {

// GLSL wants #version first, and ES fragment shaders have no default float precision, so the ES
// prefix sets one.
const char* VersionLine() {
    return gl::IsDesktopGl() ? "#version 330 core\n"
                             : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GLuint Compile(GLenum stage, const char* body, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {VersionLine(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log = text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

bool Program::Build(const char* name, const char* vertexBody, const char* fragmentBody, std::string& error) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, log);
    // Skipped after a vertex failure, so log still holds the vertex message.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentBody, log) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        error = std::string("shader ") + name + " does not compile: " + log;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(id_, sizeof text, nullptr, text);
        error = std::string("shader ") + name + " does not link: " + text;
        // The program name stays in id_, and the destructor deletes it.
        return false;
    }
    return true;
}

void Program::Use() const {
    glUseProgram(id_);
}

int Program::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use, and glUniform calls ignore that
    // location.
    return glGetUniformLocation(id_, name);
}

}  // namespace engine::gl
