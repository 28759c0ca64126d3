#version 300 es
// A cut stone. Each facet is a window on the pavilion, a kaleidoscope of small mirrors that light up
// and go dark as the gem turns.
precision highp float;

uniform vec4 tint;
uniform vec3 body;
uniform vec3 accent;
uniform float sided;       // 1: the accent takes one side, 0: the core
uniform float depth;
uniform float fire;
uniform float stepped;     // 1: the mirrors lie in terraces, 0: in kites
uniform float wedges;
uniform float radius;      // in pixels
uniform vec3 key;          // towards the main light, as the gem sees it
uniform float flash;
uniform float reflection;

in vec4 edges;
in vec4 place;
in vec3 normal;
out vec4 colour;

float wave(float x) { return abs(2.0 * fract(x) - 1.0); }
vec3 wave(vec3 x) { return abs(2.0 * fract(x) - 1.0); }

// The angle from the top in turns; a rough arctangent is enough.
float turns(vec2 p) {
  float t = p.y / (abs(p.x) + abs(p.y) + 1e-6);
  float lean = 2.0 * abs(t) - 1.0;
  float quarter = 0.25 - sign(t) * (0.125 + lean * (0.156 - 0.031 * lean * lean));
  return p.x < 0.0 ? 1.0 - quarter : quarter;
}

void main() {
  float reach = length(place.xy);
  float around = turns(place.xy) * wedges;
  float across = wave(around);
  float slant = mix(0.9 * across, 0.0, stepped);
  float outwards = reach * mix(2.1, 4.6 + 0.3 * (1.0 - across * across), stepped);
  vec3 lattice = vec3(around * (2.0 - stepped), outwards + slant, outwards - slant);
  vec3 mirror = floor(lattice);

  float phase = dot(mirror, vec3(0.382, 0.29, 0.47)) + 0.173 * mirror.x * mirror.y +
                dot(normal, vec3(0.9, 1.3, 1.1)) + dot(key, vec3(0.5, 0.35, 0.3));
  float sparkle = wave(phase);
  // Mirrors fade into each other over a pixel, or their edges would crawl.
  vec3 toSeam = (1.0 - wave(lattice)) * radius * vec3(reach * 1.6 / wedges, 0.13, 0.13);
  sparkle = mix(0.55, sparkle, min(min(toSeam.x, min(toSeam.y, toSeam.z)), 1.0));

  // Light that enters on one side leaves on the other.
  float gathered = 0.5 - 0.5 * dot(place.zw, key.xy);
  float facing = dot(normal, vec3(-0.5, 0.7, -0.5));
  float light = 0.1 + sparkle * sparkle * (0.5 + 0.6 * gathered) + 0.3 * gathered + 0.16 * facing;

  float zone = mix(1.5 - 2.3 * length(place.zw), 0.5 + 2.2 * place.z + place.x, sided);
  vec3 hue = mix(body, accent, clamp(zone, 0.0, 1.0));
  vec3 shadow = hue * mix(hue, vec3(1.0), 0.25) * (0.72 - 0.62 * depth) * vec3(0.95, 0.88, 1.08);
  vec3 stone = mix(shadow, hue, smoothstep(0.12, 0.72, light));
  stone += max(light - 0.66, 0.0) * (0.45 + 0.9 * hue);

  vec3 rainbow = clamp(2.2 * wave(3.7 * phase + 0.5 * reach + vec3(0.0, 0.333, 0.667)) - 0.3, 0.25, 1.15);
  stone = mix(stone, rainbow, fire * smoothstep(0.5, 0.85, wave(2.3 * phase + 0.31)));

  float glint = max(dot(normal, vec3(-0.37, 0.5, -0.783)), 0.0);
  glint *= glint; glint *= glint; glint *= glint; glint *= glint;
  glint *= glint * (0.75 + 0.35 * dot(place.zw, key.xy));
  float lineWidth = 0.8 + 0.004 * radius;
  float line = max(1.0 - min(edges.x, min(edges.y, edges.z)) / lineWidth, 0.0);
  vec3 shine = mix(hue, vec3(1.0), 0.7);
  stone = mix(stone, shine, line * (0.3 + 0.3 * max(facing, 0.0)) * (0.4 + 0.6 * reflection));
  stone = mix(stone * (0.7 + 0.3 * reflection), vec3(1.0), 0.75 * glint * reflection);

  stone = min(stone, 1.0);
  stone = mix(stone + flash * 0.5 * hue, vec3(1.0), flash * flash * 0.5 + flash * 0.5);
  colour = vec4(min(stone, 1.0), 1.0) * tint * edges.w;
}
