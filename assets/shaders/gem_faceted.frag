#version 300 es
// A cut stone. Each facet is a window on the pavilion, a kaleidoscope of small mirrors that light up
// and go dark as the gem turns. What does not change across a facet, or across
// the gem, comes from gem_faceted.vert.
// FIRE adds the rainbow, and TWO_COLOURS the accent; most stones have neither, and are spared their work.
precision highp float;

in vec4 edges;
in vec4 place;
flat in vec4 facet;
flat in vec4 cut;
flat in vec4 stoneTint;
flat in vec3 stoneBody;
#ifdef TWO_COLOURS
flat in vec4 stoneAccent;
#endif
#ifdef FIRE
flat in float stoneFire;
#endif
flat in vec2 seamWidth;
flat in vec3 shadowShade;
flat in vec4 finish;
flat in vec2 flashTint;
out vec4 colour;

float wave(float x) { return abs(2.0 * fract(x) - 1.0); }
vec3 wave(vec3 x) { return abs(2.0 * fract(x) - 1.0); }

// The angle from the top in turns; a rough arctangent is enough.
float turns(vec2 p) {
  float t = p.y / (abs(p.x) + abs(p.y) + 1e-6);
  float lean = 2.0 * abs(t) - 1.0;
  float quarter = 0.25 - sign(t) * (0.125 + lean * (0.156 - 0.031 * lean * lean));
  return p.x < 0.0 ? 1.0 - quarter : quarter;
}

void main() {
  float facing = facet.x;
  float ownFacet = facet.y;
  float wedges = cut.z;
  float stepped = cut.w;  // 1: the mirrors lie in terraces, 0: in kites
  vec3 body = stoneBody;

  // Which mirror this is: a wedge, crossed by two families of lines that make kites or terraces.
  float reach = length(place.xy);
  float around = turns(place.xy) * wedges;
  float across = wave(around);
  float offMiddle = across * 3.1416 / wedges;
  float outwards = reach * mix(1.7, 3.9 - 1.95 * offMiddle * offMiddle, stepped);
  float slant = 0.62 * across * (1.0 - stepped);
  vec3 lattice = vec3(around, outwards + slant, outwards - slant);
  vec3 mirror = floor(lattice);

  float phase = dot(mirror, vec3(0.382, 0.29, 0.47)) + 0.173 * mirror.x * mirror.y + facet.w;
  // Mirrors fade into each other over a pixel, or their edges would crawl.
  vec3 toSeam = (1.0 - wave(lattice)) * vec3(reach * seamWidth.x, seamWidth.yy);
  float inside = min(min(toSeam.x, min(toSeam.y, toSeam.z)), 1.0);
  float sparkle = mix(0.55, wave(phase), inside);

  // Light that enters on one side leaves on the other.
  float gathered = 0.5 - 0.55 * dot(place.zw, cut.xy);
  float light = sparkle * sparkle * (0.36 + 0.5 * gathered) + 0.3 * gathered + 0.2 * facing + 0.24 * ownFacet - 0.02;

#ifdef TWO_COLOURS
  float zone = mix(1.5 - 2.3 * length(place.zw), 0.5 + 1.6 * place.z + 0.8 * place.x, stoneAccent.w);
  vec3 hue = mix(body, stoneAccent.rgb, clamp(zone, 0.0, 1.0));
#else
  vec3 hue = body;
#endif
  vec3 shadow = hue * hue * shadowShade;
  vec3 stone = mix(shadow, hue, smoothstep(0.06, 0.68, light));
  stone += max(light - 0.62, 0.0) * (0.55 + 0.9 * hue);

#ifdef FIRE
  vec3 rainbow = clamp(1.8 * wave(3.7 * phase + 0.5 * reach + vec3(0.0, 0.333, 0.667)), 0.35, 1.0);
  stone = mix(stone, rainbow, stoneFire * inside * smoothstep(0.55, 0.9, wave(2.3 * phase + 0.31)));
#endif

  float line = max(1.0 - min(edges.x, min(edges.y, edges.z)), 0.0);
  float glint = facet.z * (1.05 - 0.8 * gathered);
  stone = mix(stone, 0.35 * hue + 0.65, line * (0.32 + 0.3 * facing) * finish.y);
  stone = mix(stone * finish.x, vec3(1.0), glint * finish.z);

  stone = stone * flashTint.x + hue * flashTint.y + finish.w;
  colour = vec4(min(stone, 1.0), 1.0) * stoneTint * edges.w;
}
