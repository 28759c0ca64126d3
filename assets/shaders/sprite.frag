#version 300 es
precision highp float;

// Not highp: Mesa 22 would then take the fast way of sheet_plain.frag, and mix up the tint and the uv.
uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() { colour = texture(_MainTex, uv) * tint; }
