#version 300 es
// The sky of zone mode: a rose window of light. The plane is mirrored into one twelfth, then folded and
// turned inside out a few times; the lines are where a point's path comes near a circle or an axis.
precision highp float;

uniform float Creal;  // -1 to 1; together these two change the pattern
uniform float Cimag;
uniform float time;
uniform vec2 size;

in vec2 uv;
in vec4 tint;
out vec4 colour;

const int kFolds = 4;

vec2 mirror(vec2 p, vec2 normal) { return p - 2.0 * min(dot(p, normal), 0.0) * normal; }

void main() {
  vec2 p = (uv - 0.5) * size;
  float radius = length(p);
  p = abs(mat2(cos(0.05 * time), sin(0.05 * time), -sin(0.05 * time), cos(0.05 * time)) * p);
  p = mirror(mirror(p, vec2(0.8660254, -0.5)), vec2(0.5, -0.8660254));

  vec2 c = vec2(0.72 + 0.07 * Creal, 0.38 + 0.05 * Cimag);
  vec2 z = 0.23 * p;
  float stretch = 0.23;
  float gap = 9.0;
  float cells = 0.0;
  for (int i = 0; i < kFolds; ++i) {
    float inverse = 1.0 / max(dot(z, z), 1e-4);
    z = abs(z * inverse - c);
    stretch *= inverse;
    gap = min(gap, min(z.x, z.y) / stretch);
    cells += min(inverse, 2.0);
  }

  float pane = abs(fract(0.22 * cells + 0.06 * radius - 0.07 * time) * 2.0 - 1.0);
  vec3 glass = mix(vec3(0.42, 0.05, 0.50), vec3(0.02, 0.30, 0.52), pane);
  float lead = 0.012 / (gap + 0.016);
  // Dark in the middle, where the gems have to stand out.
  float open = 0.16 + 0.84 * smoothstep(1.2, 3.4, radius);
  vec3 light = glass * (0.42 + lead) + vec3(0.75, 0.55, 0.30) * lead * lead;
  colour = vec4(vec3(0.03, 0.01, 0.08) + light * open, 1.0) * tint;
}
