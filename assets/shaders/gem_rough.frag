#version 300 es
// A raw stone: dull, grainy rock with a thin vein that hints at what is inside.
precision highp float;

in vec4 edges;
in vec4 place;
in vec3 normal;
flat in vec4 stoneTint;
flat in vec3 stoneBody;
flat in vec4 stoneFinish;  // depth, fire, flash, reflection
out vec4 colour;

float noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 t = smoothstep(0.0, 1.0, p - cell);
  vec4 corners = fract(dot(cell, vec2(0.1731, 0.4177)) + vec4(0.0, 0.1731, 0.4177, 0.5908));
  corners = fract(corners * (corners * 57.0 + 13.0));
  return mix(mix(corners.x, corners.y, t.x), mix(corners.z, corners.w, t.x), t.y);
}

void main() {
  vec3 body = stoneBody;
  float flash = stoneFinish.z;

  vec2 p = place.zw + 0.25 * place.xy;
  float patches = noise(2.6 * p);
  float grain = noise(11.0 * p.yx);
  float light = 0.5 + 0.55 * dot(normal, vec3(-0.55, 0.7, -0.45));
  float worn = max(1.0 - min(edges.x, min(edges.y, edges.z)) / 1.2, 0.0);

  vec3 stone = mix(body * vec3(0.2, 0.2, 0.32), body * 1.1, light) * (0.72 + 0.3 * patches + 0.22 * grain);
  stone += 0.1 * worn * light;
  float vein = smoothstep(0.07, 0.015, abs(place.z + 0.6 * place.w + 0.7 * patches + 0.1 * grain - 0.5));
  stone = mix(stone, vec3(0.95, 0.78, 0.42) * (0.4 + 0.6 * light), 0.75 * vein);
  colour = vec4(mix(stone, vec3(1.0), flash), 1.0) * stoneTint * edges.w;
}
