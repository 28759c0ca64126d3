#version 300 es
// A gem's outline, filled with one colour.
precision highp float;

uniform vec4 tint;

in vec4 edges;
out vec4 colour;

void main() { colour = tint * edges.w; }
