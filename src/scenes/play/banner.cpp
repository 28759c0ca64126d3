/*
 * Builds a word over a band and writes its opening and closing into a clip that the caller owns,
 * at a time the caller picks. Nothing plays from here.
 */
#include "scenes/play/banner.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace quill {

Banner::Banner(GameObject& parent, std::string name, Vec2 at, const Localized& word, Colour colour)
    : object_(parent.addChild(std::move(name), at)),
      band_(kit::picture(object_, "hud/banner", {0, 0}, {1240, 260}).object()),
      word_(object_.addChild("word")) {
  kit::light(band_, "fx/glow", {0, 0}, {1100, 300}, withAlpha(colour, 0.4f));
  kit::label(word_, "label", {0, 2},
             {.box = {860, 190},
              .size = 132,
              .colour = colour,
              .font = Font::kSerifBold,
              .wrap = false,
              .outline = 4},
             word);
  ParticleSystem& sparks = kit::sparks(object_, {.radius = 200, .colour = colour, .count = 26});
  // Spreads the sparks along the band instead of around a point.
  sparks.area = {700, 60};
  kit::glitter(object_, {0, 0}, {.area = {800, 180}, .starSize = 70, .perSecond = 4});
  object_.setActive(false);
}

// Opened at 2 s, the band reaches full height at 2.2 s and the word settles at 2.3 s. A close
// should start no earlier than that, or both would drive the word's scale at once.
void Banner::open(Clip& clip, float time) const {
  clip.show(object_, time)
      .fade(object_, 0, 1, {time, time + 0.12f})
      .stretch(band_, {1, 0}, {1, 1}, {time, time + 0.2f})
      .scale(word_, 1.8f, 1, {time, time + 0.3f, Ease::kOutBack});
}

// Hiding waits for the end of the span, so the fade and the folding band are seen.
void Banner::close(Clip& clip, float time) const {
  const Span span{time, time + 0.2f, Ease::kIn};
  clip.fade(object_, 1, 0, span)
      .stretch(band_, {1, 1}, {1, 0}, span)
      .scale(word_, 1, 1.3f, span)
      .hide(object_, span.end);
}

}  // namespace quill
