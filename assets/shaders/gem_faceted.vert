#version 300 es
// A corner of a cut stone's facet, already projected. What is the same all over a facet, or all over the
// gem, is worked out here once, so that the pixels need not. The software renderer reads a flat input
// more cheaply than a uniform, so the fragment shader has none.
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 cornerEdges;
layout(location = 2) in vec4 cornerPlace;
layout(location = 3) in vec3 cornerNormal;

uniform vec4 tint;
uniform vec3 body;
#ifdef TWO_COLOURS
uniform vec3 accent;
uniform float sided;
#endif
#ifdef FIRE
uniform float fire;
#endif
uniform float depth;
uniform float stepped;
uniform float wedges;
uniform float radius;      // in pixels
uniform vec3 key;          // towards the main light, as the gem sees it
uniform float flash;
uniform float reflection;

out vec4 edges;              // xyz: to the facet's edges, in widths of its line; w: as in gem.vert
out vec4 place;              // as in gem.vert
flat out vec4 facet;         // facing the light, its own brightness, its glint, its share of the phase
flat out vec4 cut;           // key.xy, wedges, stepped
flat out vec4 stoneTint;     // tint
flat out vec3 stoneBody;     // body
#ifdef TWO_COLOURS
flat out vec4 stoneAccent;   // accent, sided
#endif
#ifdef FIRE
flat out float stoneFire;    // fire
#endif
flat out vec2 seamWidth;     // around and across the mirrors, in pixels
flat out vec3 shadowShade;
flat out vec4 finish;        // the stone's weight beneath the glint, line, glint and flash
flat out vec2 flashTint;     // the lit stone's weight and the hue's

float wave(float x) { return abs(2.0 * fract(x) - 1.0); }

void main() {
  // Facets are flat, so the normal is the same at all three corners.
  vec3 normal = cornerNormal;
  facet = vec4(dot(normal, vec3(-0.5, 0.7, -0.5)), wave(dot(normal, vec3(2.9, 2.3, 1.12))),
               smoothstep(0.93, 1.0, dot(normal, vec3(-0.37, 0.5, -0.783))),
               dot(normal, vec3(0.9, 1.3, 1.1)) + dot(key, vec3(0.5, 0.35, 0.3)));
  cut = vec4(key.xy, wedges, stepped);
  stoneTint = tint;
  stoneBody = body;
#ifdef TWO_COLOURS
  stoneAccent = vec4(accent, sided);
#endif
#ifdef FIRE
  stoneFire = fire;
#endif
  seamWidth = radius * vec2(3.2 / wedges, 0.16);
  shadowShade = (0.7 - 0.62 * depth) * vec3(0.95, 0.84, 1.1);
  // The flash, mix(stone * (1 + flash / 2) + 0.35 * flash * hue, white, lit), as one sum.
  float lit = flash * (0.3 + 0.7 * flash);
  finish = vec4(0.7 + 0.3 * reflection, 0.4 + 0.6 * reflection, 0.8 * reflection, lit);
  flashTint = (1.0 - lit) * vec2(1.0 + 0.5 * flash, 0.35 * flash);

  edges = vec4(cornerEdges.xyz / (0.8 + 0.004 * radius), cornerEdges.w);
  place = cornerPlace;
  gl_Position = vec4(position, 0.0, 1.0);
}
