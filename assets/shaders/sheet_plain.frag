#version 300 es
// A picture as it is. The software renderer has a fast way for shaders as simple as the three sheet_*.frag,
// and loses it to one more operation, or to a sampler that is not highp.
precision highp float;

uniform highp sampler2D _MainTex;

in vec2 uv;
out vec4 colour;

void main() { colour = texture(_MainTex, uv); }
