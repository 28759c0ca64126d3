#version 300 es
// A corner of a gem's facet, already projected. The gem has radius 1. The software renderer reads a flat
// input more cheaply than a uniform, so what the pixels share comes to them as flat inputs.
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 cornerEdges;
layout(location = 2) in vec4 cornerPlace;
layout(location = 3) in vec3 cornerNormal;

uniform vec4 tint;
uniform vec3 body;
uniform vec3 accent;
uniform vec3 key;  // towards the main light, as the gem sees it
uniform float depth;
uniform float fire;
uniform float flash;
uniform float reflection;

out vec4 edges;   // xyz: pixels to the facet's edges; w: falls to 0 across the fringe of the outline
out vec4 place;   // xy: where the refracted ray meets the back of the gem; zw: where it entered
out vec3 normal;  // in the world
flat out vec4 stoneTint;    // tint
flat out vec3 stoneBody;    // body
flat out vec3 stoneAccent;  // accent
flat out vec3 stoneKey;     // key
flat out vec4 stoneFinish;  // depth, fire, flash, reflection

void main() {
  edges = cornerEdges;
  place = cornerPlace;
  normal = cornerNormal;
  stoneTint = tint;
  stoneBody = body;
  stoneAccent = accent;
  stoneKey = key;
  stoneFinish = vec4(depth, fire, flash, reflection);
  gl_Position = vec4(position, 0.0, 1.0);
}
