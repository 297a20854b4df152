#include "platform/desktop/gl/shaders.h"

namespace engine::gl::shaders {

// Everything but the texture is worked out per vertex and reaches the pixel as one colour (plus, when
// textured, a colour to add after the texture): the street is flat-shaded boxes lit by one sun, so
// the picture is the same as per pixel, and a software renderer's cost is in its pixels, where each
// interpolated value is paid for again. With lit colour, light and fog interpolated separately a
// screen of street cost about three times what it costs with one colour.
const char* const kWorldVertex = R"(precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uInvScaleSq;
uniform vec4 uBend;      // bendX, bendY, bendOffsetX, bendOffsetY
uniform float uBendOn;
uniform float uUnlit;
uniform float uTwoSided;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uLightDir;    // direction the light travels
uniform vec3 uLightColor;  // colour × intensity; black when there is no directional light
#ifdef POINT_LIGHTS
uniform int uPointCount;
uniform vec4 uPointPos[4];    // xyz position, w range
uniform vec3 uPointColor[4];
#endif
uniform float uFogOn;
uniform vec2 uFogRange;   // start, end
uniform vec3 uFogColor;
#ifdef TEXTURED
uniform vec2 uUvOffset;
out vec3 vAdd;   // emission and fog, added after the texture
out vec2 vUv;
#endif
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    if (uBendOn > 0.5) {
        float dx = max(0.0, view.z - uBend.z);
        float dy = max(0.0, view.z - uBend.w);
        view.x += uBend.x * dx * dx;
        view.y += uBend.y * dy * dy;
    }
    vec3 light = vec3(1.0);
    if (uUnlit < 0.5) {
        vec3 n = normalize(mat3(uModel) * (aNormal * uInvScaleSq));
        float sun = dot(n, -uLightDir);
        // A two-sided card is lit on whichever face the sun reaches.
        light = uAmbient + uLightColor * (uTwoSided > 0.5 ? abs(sun) : max(sun, 0.0));
#ifdef POINT_LIGHTS
        for (int i = 0; i < 4; ++i) {
            if (i >= uPointCount) break;
            vec3 toLight = uPointPos[i].xyz - world.xyz;
            float d = length(toLight);
            float fade = clamp(1.0 - d / max(uPointPos[i].w, 0.0001), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, toLight / max(d, 0.0001)), 0.0) * fade * fade;
        }
#endif
    }
    float fog = uFogOn > 0.5 ? clamp((view.z - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0) : 0.0;
    vec4 base = uColor * aColor;
    // mix(base × texture × light + emission, fog colour, fog), split into a product and a sum.
#ifdef TEXTURED
    vColor = vec4(base.rgb * light * (1.0 - fog), base.a);
    vAdd = uEmission * (1.0 - fog) + uFogColor * fog;
    vUv = aUv + uUvOffset;
#else
    vColor = vec4(mix(base.rgb * light + uEmission, uFogColor, fog), base.a);
#endif
    gl_Position = uProjection * view;
}
)";

// Built twice: with TEXTURED defined for textured materials, without for the plain-coloured rest,
// which then only writes its colour.
const char* const kWorldFragment = R"(precision highp float;
in vec4 vColor;
#ifdef TEXTURED
in vec3 vAdd;
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef SOFT_DOT
    // Opaque at the centre, fading to nothing at the rim of the quad's inscribed circle.
    float a = sqrt(clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0));
    fragColor = vec4(vColor.rgb + vAdd, vColor.a * a);
#elif defined(TEXTURED)
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * t.rgb + vAdd, vColor.a * t.a);
#else
    fragColor = vColor;
#endif
}
)";

const char* const kScreenVertex = R"(precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kScreenFragment = R"(precision highp float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uCoverage > 0.5) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * vColor;
}
)";

}  // namespace engine::gl::shaders
