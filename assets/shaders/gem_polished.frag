#version 300 es
// A polished dome: a glow that floats inside it, an opal's flecks, and a window's reflection on top.
precision highp float;

in vec4 edges;
in vec4 place;
in vec3 normal;
flat in vec4 stoneTint;
flat in vec3 stoneBody;
flat in vec3 stoneAccent;
flat in vec3 stoneKey;     // towards the main light, as the gem sees it
flat in vec4 stoneFinish;  // depth, fire, flash, reflection
out vec4 colour;

vec3 wave(vec3 x) { return abs(2.0 * fract(x) - 1.0); }

void main() {
  vec3 body = stoneBody;
  vec3 accent = stoneAccent;
  vec3 key = stoneKey;
  float depth = stoneFinish.x;
  float fire = stoneFinish.y;
  float flash = stoneFinish.z;
  float reflection = stoneFinish.w;

  vec3 n = normalize(normal);
  float rim = 1.0 - abs(n.z);

  // Light that enters on one side leaves on the other.
  float glow = smoothstep(1.25, 0.0, length(place.zw + 0.5 * key.xy));
  vec3 shadow = body * body * (0.85 - 0.7 * depth);
  vec3 stone = mix(shadow, body, smoothstep(0.0, 0.55, glow));
  stone = mix(stone, accent + 0.2, glow * glow);

  vec2 p = 0.8 * place.xy + 1.7 * place.zw;
  vec3 grain = vec3(2.1 * p.x + 0.5 * p.y, 1.9 * p.y - 1.2 * p.x, 1.5 * p.y + 1.1 * p.x);
  grain += 0.55 * wave(0.7 * grain.yzx);
  float phase = dot(floor(grain), vec3(0.382, 0.291, 0.773)) + dot(key, vec3(0.4, 0.3, 0.3));
  vec3 inner = 1.0 - wave(grain);
  float fleck = min(5.0 * min(inner.x, min(inner.y, inner.z)), 1.0) * smoothstep(0.3, 0.9, wave(vec3(phase)).x);
  vec3 rainbow = clamp(2.0 * wave(2.7 * phase + 0.2 * p.x + vec3(0.0, 0.333, 0.667)) - 0.3, 0.15, 1.0);
  stone = mix(stone, rainbow + 0.25 * body, fire * fleck * (1.0 - rim * rim) * 0.9);

  float facing = dot(n, vec3(-0.37, 0.5, -0.783));
  float window = 0.8 * smoothstep(0.965, 0.985, facing) + 0.22 * smoothstep(0.75, 1.0, facing);
  float bounce = smoothstep(0.3, 0.9, rim) * (0.3 + 0.3 * dot(n.xy, vec2(0.6, -0.8)));
  stone = mix(stone * (0.7 + 0.3 * reflection), vec3(1.0), (window + bounce) * reflection);

  stone = mix(stone * (1.0 + 0.5 * flash) + 0.35 * flash * body, vec3(1.0), flash * (0.3 + 0.7 * flash));
  colour = vec4(min(stone, 1.0), 1.0) * stoneTint * edges.w;
}
