#version 300 es
// The image's own sprite, shifted and repeating.
precision highp float;

uniform sampler2D _MainTex;
uniform vec2 _MainTex_Offset;

in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() { colour = texture(_MainTex, uv + _MainTex_Offset) * tint; }
