#version 300 es
// A corner of a gem's facet, already projected. The gem has radius 1.
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 cornerEdges;
layout(location = 2) in vec4 cornerPlace;
layout(location = 3) in vec3 cornerNormal;

out vec4 edges;   // xyz: pixels to the facet's edges; w: falls to 0 across the fringe of the outline
out vec4 place;   // xy: where the refracted ray meets the back of the gem; zw: where it entered
out vec3 normal;  // in the world

void main() {
  edges = cornerEdges;
  place = cornerPlace;
  normal = cornerNormal;
  gl_Position = vec4(position, 0.0, 1.0);
}
