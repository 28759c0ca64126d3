#version 300 es
// One colour. See sheet_plain.frag.
precision highp float;

uniform vec4 sheetTint;

out vec4 colour;

void main() { colour = sheetTint; }
