#version 300 es
// Everything flat: pictures, text and materials. The corners come already projected.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;

out vec2 uv;    // for a material, 0 to 1 across its quad from the bottom left
out vec4 tint;  // premultiplied; an alpha of 0 adds light

void main() {
  uv = cornerUv;
  tint = cornerTint;
  gl_Position = vec4(position.xy, 0.0, position.w);
}
