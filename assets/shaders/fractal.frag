#version 300 es
// The sky of zone mode: a rose window of light. The plane is mirrored into one twelfth, then turned inside
// out and folded a few times; the lines are where a point's path comes near a fold.
precision highp float;

uniform float Creal;  // -1 to 1; together these two change the pattern
uniform float Cimag;
uniform float time;
uniform vec2 size;

in vec2 uv;
in vec4 tint;
out vec4 colour;

const int kFolds = 4;
// The radius of the window's middle, where the gems are.
const float kRim = 2.52;

vec2 mirror(vec2 p, vec2 normal) { return p - 2.0 * min(dot(p, normal), 0.0) * normal; }
float wave(float x) { return abs(2.0 * fract(x) - 1.0); }

void main() {
  vec2 place = (uv - 0.5) * size;
  float radius = length(place);
  vec2 z = 0.23 * mirror(mirror(abs(place), vec2(0.8660254, -0.5)), vec2(0.5, -0.8660254));

  vec2 c = vec2(0.72 + 0.07 * Creal, 0.38 + 0.05 * Cimag);
  float shrink = 1.0 / 0.23;
  float gap = 9.0;
  float cells = 0.0;
  for (int i = 0; i < kFolds; ++i) {
    float square = dot(z, z) + 1e-4;
    z = abs(z / square - c);
    shrink *= square;
    gap = min(gap, min(z.x, z.y) * shrink);
    cells += min(square, 1.5);
  }

  vec3 glass = mix(vec3(0.50, 0.05, 0.52), vec3(0.02, 0.33, 0.60), wave(0.3 * cells + 0.08 * radius - 0.1 * time));
  // Light pours outwards along the lines.
  float lead = max(1.0 - 22.0 * gap, 0.0);
  lead *= lead * (0.45 + 0.6 * wave(0.3 * radius - 0.6 * time));
  float open = 0.3 + 0.7 * clamp(0.8 * (radius - 1.9), 0.0, 1.0);
  vec3 light = (glass * (0.5 + lead) + vec3(0.8, 0.62, 0.35) * lead * lead) * open;

  float rim = max(1.0 - 2.6 * abs(radius - kRim), 0.0);
  rim *= rim * rim;
  vec3 hue = abs(2.0 * fract(0.13 * place.x + 0.25 * time + vec3(0.0, 0.33, 0.67)) - 1.0);
  light += (0.15 + 0.75 * hue + 0.25 * rim) * rim;

  colour = vec4(vec3(0.03, 0.015, 0.09) + light, 1.0) * tint;
}
