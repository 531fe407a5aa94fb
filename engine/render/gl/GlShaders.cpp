/*
 * Holds the GLSL bodies for the mesh, quad and overlay programs, without a version line because
 * Compile prepends one. Attribute locations are fixed in the sources and must match the layouts
 * that GlBackend and BindMesh set up, and uniforms are looked up by the names used here. The quad
 * and overlay fragment shaders splice in the same SdfText function through string literal
 * concatenation, so text edges are computed alike in both.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::gl::shaders {

namespace {

// Signed-distance text: 0.5 is the glyph's edge; below `edge` (when outlined) is the outline.
#define WALLOP_SDF_TEXT                                                  \
    "vec4 SdfText(float d, vec4 fill, vec4 outline, float edge) {\n"     \
    "    float w = max(fwidth(d) * 0.75, 1e-4);\n"                       \
    "    float inside = smoothstep(0.5 - w, 0.5 + w, d);\n"              \
    "    if (edge >= 0.499) return vec4(fill.rgb, fill.a * inside);\n"   \
    "    vec4 c = mix(outline, fill, inside);\n"                         \
    "    return vec4(c.rgb, c.a * smoothstep(edge - w, edge + w, d));\n" \
    "}\n"

}  // namespace

// The model matrix arrives per instance as four columns. Normals use its inverse transpose so that
// uneven scale keeps them perpendicular: scaling x by 2 turns (1, 1, 0) into (0.5, 1, 0), whose
// length the fragment shader restores. A model matrix with zero scale on an axis has no inverse.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_normal = transpose(inverse(mat3(model))) * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_world = world.xyz;
    gl_Position = u_viewProjection * world;
}
)";

// Ambient is scaled by 1.1 for a normal pointing up, 0.9 sideways and 0.7 down. The highlight is
// added without the base colour and only where diffuse light reaches the face. u_toLight is used
// as it comes, so it must have unit length. With u_lit at 0 the result is just vertex colour times
// texture.
const char* const kMeshFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
uniform sampler2D u_texture;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform float u_lit;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 base = v_color * texture(u_texture, v_uv);
    vec3 rgb = base.rgb;
    if (u_lit > 0.5) {
        vec3 n = normalize(v_normal);
        float diffuse = max(dot(n, u_toLight), 0.0);
        // More ambient from the sky than from the ground, so faces turned away still read.
        vec3 ambient = u_ambient * mix(0.7, 1.1, 0.5 + 0.5 * n.y);
        vec3 h = normalize(u_toLight + normalize(u_cameraPosition - v_world));
        float specular = diffuse > 0.0 ? pow(max(dot(n, h), 0.0), 48.0) * 0.2 : 0.0;
        rgb = base.rgb * (ambient + u_lightColor * diffuse) + u_lightColor * specular;
    }
    o_color = vec4(rgb, base.a);
}
)";

// Corners are already in world space, so only the view-projection applies. a_params carries the
// outline edge in x and the style in y.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in vec2 a_params;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out vec2 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_params = a_params;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Adding 0.5 before the cast rounds the interpolated style to its integer. Style 2 samples no
// texture and reads the uv as an offset from the centre of a round blob: at distance 0.5 the fall
// is 0.75 and alpha is scaled by 0.5625, reaching 0 at distance 1. Style 1 is distance-field text,
// and other values are textured sprites.
const char* const kQuadFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in vec2 v_params;
uniform sampler2D u_texture;
layout(location = 0) out vec4 o_color;
)" WALLOP_SDF_TEXT R"(
void main() {
    int style = int(v_params.y + 0.5);
    vec4 c;
    if (style == 2) {
        float fall = clamp(1.0 - dot(v_uv, v_uv), 0.0, 1.0);
        c = vec4(v_color.rgb, v_color.a * fall * fall);
    } else if (style == 1) {
        c = SdfText(texture(u_texture, v_uv).a, v_color, v_outline, v_params.x);
    } else {
        c = v_color * texture(u_texture, v_uv);
    }
    if (c.a < 0.002) discard;
    o_color = c;
}
)";

// Maps pixels to clip space: in a viewport 800 wide, x = 0, 400 and 800 become -1, 0 and 1. Y maps
// the same way, so pixel y counts upward from the bottom of the viewport.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in vec2 a_local;
layout(location = 5) in vec2 a_halfSize;
layout(location = 6) in vec4 a_params;
uniform vec2 u_viewport;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out vec2 v_local;
out vec2 v_halfSize;
out vec4 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_local = a_local;
    v_halfSize = a_halfSize;
    v_params = a_params;
    gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For half size (50, 20) and radius 8, the point (-50, 0) gives q = (8, -12) and distance 0, so
// half coverage; one pixel further out gives 0 and one pixel further in gives 1. The fill edge
// fades across one pixel in the same way: with the edge at 10, local x of 9, 10 and 11 gives 1,
// 0.5 and 0.
const char* const kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in vec2 v_local;
in vec2 v_halfSize;
in vec4 v_params;  // corner radius, fill edge, outline edge, style (0 sprite, 1 text, 2 plain)
uniform sampler2D u_sprite;
uniform sampler2D u_font;
layout(location = 0) out vec4 o_color;
)" WALLOP_SDF_TEXT R"(
void main() {
    vec4 c;
    if (v_params.w > 0.5 && v_params.w < 1.5) {
        c = SdfText(texture(u_font, v_uv).a, v_color, v_outline, v_params.z);
    } else {
        // Pixel distance to the rounded rectangle gives the edges their antialiasing.
        float radius = v_params.x;
        vec2 q = abs(v_local) - v_halfSize + vec2(radius);
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        float cover = clamp(0.5 - outside, 0.0, 1.0) * clamp(v_params.y - v_local.x + 0.5, 0.0, 1.0);
        c = v_params.w > 1.5 ? v_color : v_color * texture(u_sprite, v_uv);
        c.a *= cover;
    }
    if (c.a < 0.002) discard;
    o_color = c;
}
)";

}  // namespace engine::gl::shaders
