#version 300 es
// A picture with one tint. See sheet_plain.frag.
precision highp float;

uniform highp sampler2D _MainTex;
uniform vec4 sheetTint;

in vec2 uv;
out vec4 colour;

void main() { colour = texture(_MainTex, uv) * sheetTint; }
