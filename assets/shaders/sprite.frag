#version 300 es
precision highp float;

uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() { colour = texture(_MainTex, uv) * tint; }
