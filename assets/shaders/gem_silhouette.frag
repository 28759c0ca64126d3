#version 300 es
// A gem's outline, filled with one colour.
precision highp float;

in vec4 edges;
flat in vec4 stoneTint;
out vec4 colour;

void main() { colour = stoneTint * edges.w; }
