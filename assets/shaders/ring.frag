#version 300 es
// A band of light between two radii, in shares of the picture's half width, with colours that flow round it.
precision highp float;

uniform float _InnerRadius;
uniform float _OuterRadius;
uniform float _BlurThickness;
uniform float time;

in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() {
  vec2 p = uv * 2.0 - 1.0;
  float radius = length(p);
  float outside = max(max(_InnerRadius - radius, radius - _OuterRadius), 0.0);
  float glow = max(1.0 - outside / _BlurThickness, 0.0);
  glow *= glow * glow;

  float along = dot(p, vec2(cos(time), sin(time))) / max(radius, 0.01);
  vec3 hue = abs(fract(0.4 * along + vec3(0.0, 0.33, 0.67)) * 2.0 - 1.0);
  colour = vec4(mix(0.25 + 0.75 * hue, vec3(1.0), 0.5 * glow * glow) * glow, glow) * tint;
}
