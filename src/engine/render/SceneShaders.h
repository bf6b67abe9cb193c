/*
 * Holds the shader sources for shapes, sky, text, particles and the final stretch to the screen.
 * The fragment shaders of the 3-D pass splice in one macro, and fog is mixed in before grading, so
 * the fog colour is graded too. Fog follows 1 - exp(-d * d), with d as distance times density:
 * density 0.02 at 50 units gives d = 1, about 63 percent fog. Attribute locations are fixed here,
 * so vertex array setup must use the same numbers.
 */
#pragma once
// GLSL sources of the 3-D pass, in the GLES 3.0 subset of `#version 330 core`.

namespace gw::shaders {

// Shared by every fragment shader of the 3-D pass: fog and the camera's colour grading.
#define GW_SHADER_COMMON                                                                  \
    "uniform vec3 uFogColor;\n"                                                           \
    "uniform float uFogDensity;\n"                                                        \
    "uniform vec3 uCameraPos;\n"                                                          \
    "uniform int uGrading;\n"                                                             \
    "vec3 applyFog(vec3 c, vec3 world) {\n"                                               \
    "  float d = length(world - uCameraPos) * uFogDensity;\n"                             \
    "  return mix(c, uFogColor, 1.0 - exp(-d * d));\n"                                    \
    "}\n"                                                                                 \
    "vec3 grade(vec3 c) {\n"                                                              \
    "  if (uGrading == 1) {\n"                                                            \
    "    float l = dot(c, vec3(0.299, 0.587, 0.114));\n"                                  \
    "    c = mix(vec3(l), c, 0.25) * vec3(1.08, 0.82, 0.74);\n"                           \
    "    c = (c - 0.5) * 1.1 + 0.45;\n"                                                   \
    "  }\n"                                                                               \
    "  return clamp(c, 0.0, 1.0);\n"                                                      \
    "}\n"

// Dividing the normal by each matrix column's squared length gives the inverse transpose, as long
// as the columns are perpendicular. An axis scaled by 2 yields 1 / 4 * 2 = 1 / 2. The 1e-8 floor
// avoids a division by zero for flattened instances. The result is not unit length; the fragment
// shader normalises it.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vParams;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 world = m * vec4(aPos, 1.0);
  vec3 s2 = vec3(dot(iM0.xyz, iM0.xyz), dot(iM1.xyz, iM1.xyz), dot(iM2.xyz, iM2.xyz));
  vNormal = mat3(m) * (aNormal / max(s2, vec3(1e-8)));
  vWorld = world.xyz;
  vColor = iColor;
  vParams = iParams;
  gl_Position = uViewProj * world;
}
)";

// uLightDir points away from the light and must be unit length, since it is negated but not
// normalised here. Glow adds plain colour after lighting, then pulls the result back out of the
// fog: glow 1 undoes half of it, 1.6 and above 80 percent. The version line must stay first in the
// string.
inline constexpr const char* kMeshFragment = "#version 330 core\n"
    "precision highp float;\n"
    GW_SHADER_COMMON
    R"(in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vParams;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uCameraPos - vWorld);
  vec3 base = vColor.rgb;
  // A faint tile pattern on upward faces keeps large floors from reading as flat paint.
  if (n.y > 0.7) base *= 0.93 + 0.07 * hash(floor(vWorld.xz * 0.5));
  float diffuse = max(dot(n, -uLightDir), 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 lit = base * (ambient + uLightColor * diffuse);
  float facing = 1.0 - max(dot(n, toEye), 0.0);
  float rim = facing * facing * facing;
  lit += rim * 0.12 * uAmbientSky;
  float glow = vParams.x;
  lit += vColor.rgb * glow;
  vec3 c = applyFog(lit, vWorld);
  c = mix(c, lit, clamp(glow * 0.5, 0.0, 0.8));
  fragColor = vec4(grade(c), vColor.a);
}
)";

// Needs no vertex buffer: IDs 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the view. Depth is exactly 1, so over a buffer cleared to 1 the depth test must accept
// equal values.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0); // on the far plane: drawn after the opaque shapes, only where none is
}
)";

// Unprojects a far-plane point to get the view direction, so uInvViewProj and uCameraPos must
// belong to the same camera. The 0.55 exponent brings the top colour in early: at up = 0.25 the
// mix is already about 47 percent.
inline constexpr const char* kSkyFragment = "#version 330 core\n"
    "precision highp float;\n"
    GW_SHADER_COMMON
    R"(in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uAmbientGround;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  float up = dir.y;
  vec3 c = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.55));
  c = mix(c, mix(uFogColor, uAmbientGround, 0.35), clamp(-up * 4.0, 0.0, 1.0));
  float sun = max(dot(dir, -uLightDir), 0.0);
  float halo = sun * sun;
  halo *= halo;
  halo *= halo; // sun^8: a soft glow around the sun
  c += uLightColor * (smoothstep(0.9985, 0.9995, sun) * 0.6 + halo * 0.12);
  c = mix(c, uFogColor, clamp(uFogDensity * 8.0, 0.0, 0.5) * (1.0 - clamp(abs(up) * 3.0, 0.0, 1.0)));
  // a little dither: no visible bands in a slow 8-bit gradient
  float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
  fragColor = vec4(grade(c) + (noise - 0.5) / 255.0, 1.0);
}
)";

// Positions arrive in world space, so strings placed anywhere can share one draw without a model
// matrix.
inline constexpr const char* kTextVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPos;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The atlas's red channel is the glyph coverage. Nearly empty texels are discarded, so they
// neither blend nor write depth. Colour is not premultiplied here, unlike in the particle shader.
inline constexpr const char* kTextFragment = "#version 330 core\n"
    "precision highp float;\n"
    GW_SHADER_COMMON
    R"(in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float a = texture(uAtlas, vUv).r * vColor.a;
  if (a < 0.02) discard;
  fragColor = vec4(grade(applyFog(vColor.rgb, vWorld)), a);
}
)";

// IDs 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1), in triangle strip order, so
// the attributes must advance per instance, not per vertex. iPosSize.w is the full width: size 2
// reaches 1 unit each way.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iPosSize;
layout(location = 1) in vec4 iColor;
layout(location = 2) in float iAdditive;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out float vAdditive;
out vec3 vWorld;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 world = iPosSize.xyz + (uRight * corner.x + uUp * corner.y) * (iPosSize.w * 0.5);
  vCorner = corner;
  vColor = iColor;
  vAdditive = iAdditive;
  vWorld = world;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// r is the squared distance from the centre: halfway out it is 0.25, and alpha is scaled by
// 0.5625. Blending must use the factors one and one-minus-source-alpha; then vAdditive 0 covers
// and 1 purely adds, so both kinds fit in one draw. Additive sprites skip the fog, whose colour
// would otherwise be added as light.
inline constexpr const char* kParticleFragment = "#version 330 core\n"
    "precision highp float;\n"
    GW_SHADER_COMMON
    R"(in vec2 vCorner;
in vec4 vColor;
in float vAdditive;
in vec3 vWorld;
out vec4 fragColor;
void main() {
  float r = dot(vCorner, vCorner);
  if (r > 1.0) discard;
  float a = vColor.a * (1.0 - r) * (1.0 - r);
  vec3 c = grade(mix(applyFog(vColor.rgb, vWorld), vColor.rgb, vAdditive));
  // premultiplied: additive sprites leave the destination's alpha weight untouched
  fragColor = vec4(c * a, a * (1.0 - vAdditive));
}
)";

} // namespace gw::shaders

namespace gw::shaders {

// Stretches the reduced-resolution 3-D pass over the screen.
inline constexpr const char* kUpscaleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fog and grading are already in the scene texture, so neither is applied again.
inline constexpr const char* kUpscaleFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

} // namespace gw::shaders
