#include "host/render/renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>

#include "host/render/raw_hash.h"
#include "platform/ui/canvas.h"

namespace quill {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
/// In pixels. Below this, more triangles or a batch of its own cost a quad more than they spare.
constexpr float kSmallestTuned = 56;
/// Out of 255: a step in brightness from one texel to the next that the eye takes for a smooth slope.
constexpr float kUnseenStep = 4;
/// In pixels. A sheet makes all the driver's threads meet twice, and a quad with a tint of its own is a batch
/// of its own. Below these areas that costs more than it spares.
constexpr float kSmallestSheet = 150'000;
constexpr float kSmallestInSheet = 2'500;
/// A tint of no more than this takes a texel of 1 in 255 to half a step at most.
constexpr float kFaintTint = 0.5f;
/// In pixels. A nine-slice's middle that takes a batch of its own must spare more than that costs.
constexpr float kSmallestMiddle = 2'500;

Colour premultiplied(Colour colour, Blend blend) {
  const float alpha = std::min(colour.a, 1.f);
  return {Vec3(colour) * alpha, blend == Blend::kAdd ? 0 : alpha};
}

/// How far a tint may brighten a texel, of 1 for as it is.
float strengthOf(Colour tint) { return std::max({tint.r, tint.g, tint.b, tint.a}); }

bool reachesPicture(const Projection& projection, Vec2 size) {
  const Vec2 half = projection.viewport / 2.f;
  const Vec2 beyond = glm::max(glm::abs(projection.toPixels({0, 0}) - half) - half, 0.f);
  return glm::length(beyond) <= glm::length(size * projection.pixelsPerUnit()) / 2;
}

/// Moves the origin to the nearest corner of a pixel.
void snapToPixel(Projection& projection) {
  glm::vec4& origin = projection.matrix[3];
  const Vec2 snapped = projection.pixelsToClip(glm::floor(projection.clipToPixels(origin) + 0.51f));
  origin = {snapped * origin.w, origin.z, origin.w};
}

/// An upright `patch` in clip space, cut to the picture: the driver's own clipping would leave it in
/// triangles.
Patch cutToPicture(const Patch& patch, const Projection& projection) {
  if (patch.count == 0) return {};
  Patch::Corner low{Vec2(std::numeric_limits<float>::max())};
  Patch::Corner high{-low.position};
  for (const Patch::Corner& corner : std::span(patch.corners).first(patch.count)) {
    const glm::vec4 clip = projection.toClip(corner.position);
    const Vec2 at = Vec2(clip) / clip.w;
    if (at.x + at.y < low.position.x + low.position.y) low = {at, corner.uv};
    if (at.x + at.y > high.position.x + high.position.y) high = {at, corner.uv};
  }
  const Rect area{glm::max(low.position, -1.f), glm::min(high.position, 1.f)};
  if (!(area.min.x < area.max.x && area.min.y < area.max.y)) return {};
  const auto uvAt = [&](Vec2 at) {
    return glm::mix(low.uv, high.uv, (at - low.position) / (high.position - low.position));
  };
  return Patch::rectangle(area, {uvAt(area.min), uvAt(area.max)});
}

}  // namespace

void Renderer::draw(const DrawList& list, const Rect& viewport) {
  const Vec2 size = viewport.max - viewport.min;
  plan(list, size);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  setTextsAhead();
  // While shaders are still being compiled, a picture of a run could need one of them in the middle of a
  // frame.
  if (aside_ || warming_) {
    stillRuns_ = {};
  } else {
    findStillRuns(size);
  }
  paintStillGems();
  paintStillRuns(list, size);
  glViewport(GLint(viewport.min.x), GLint(viewport.min.y), GLsizei(size.x), GLsizei(size.y));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawJobs(0, jobs_.size(), list.screenSize, viewport, true);
  texts_.endFrame();
}

void Renderer::drawJobs(std::size_t first, std::size_t end, Vec2 screenSize, const Rect& viewport,
                        bool fromPictures) {
  std::optional<Rect> clip;
  bool inSheet = first < end && jobs_[first].inSheet;
  for (std::size_t i = first; i < end;) {
    const Job& job = jobs_[i];
    if (job.inSheet != inSheet) {
      inSheet = job.inSheet;
      batch_.flush();
      glFlush();
    }
    const bool fromPicture = fromPictures && job.run;
    // A run's picture holds its clipped pixels.
    const std::optional<Rect>& wanted = fromPicture ? std::nullopt : job.command.clip;
    if (wanted != clip) {
      clip = wanted;
      clipTo(clip, screenSize, viewport);
    }
    if (fromPicture) {
      const StillRuns::Run& run = stillRuns_[*job.run];
      drawRun(run, job);
      i = run.end;
    } else {
      std::visit([&](const auto& shape) { draw(shape, job); }, job.command.shape);
      ++i;
    }
  }
  clipTo(std::nullopt, screenSize, viewport);
}

void Renderer::drawAside(const DrawList& list, const Rect& viewport) {
  aside_ = true;
  draw(list, viewport);
  aside_ = false;
}

void Renderer::plan(const DrawList& list, Vec2 viewport) {
  jobs_.clear();
  for (const DrawCommand& command : list.commands) {
    Job job{list, command, {list.viewProjection * command.transform, viewport}};
    const bool inFrontOfCamera = job.projection.matrix[3].w > 0;
    if (!inFrontOfCamera) continue;
    job.upright = !std::holds_alternative<GemShape>(command.shape) && job.projection.upright();
    if (const auto* quad = std::get_if<QuadShape>(&command.shape)) {
      job.upright &= quad->fill != Fill::kClockwiseFromTop || quad->fillAmount >= 1;
      if (job.upright && quad->material == nullptr) {
        const Rect covered = job.projection.coveredBy({-quad->size / 2.f, quad->size / 2.f});
        job.area = (covered.max.x - covered.min.x) * (covered.max.y - covered.min.y);
      }
    }
    if (hidesEverything(job)) jobs_.clear();
    jobs_.push_back(job);
  }
  if (!aside_) findStillGems();
  markSheets();
}

bool Renderer::hidesEverything(const Job& job) {
  if (job.area < job.projection.viewport.x * job.projection.viewport.y || job.command.clip) return false;
  if (!std::holds_alternative<QuadShape>(job.command.shape)) return false;
  const auto& quad = std::get<QuadShape>(job.command.shape);
  return quad.fillAmount >= 1 && premultiplied(job.command.colour, quad.blend).a == 1 &&
         atlas_.image(*quad.sprite).opaque;
}

void Renderer::findStillGems() {
  pictures_.beginFrame();
  for (Job& job : jobs_) {
    const auto* gem = std::get_if<GemShape>(&job.command.shape);
    if (gem == nullptr) continue;
    const GemPictures::Key key =
        GemPictures::keyOf(*gem, job.command.transform, job.projection,
                           premultiplied(job.command.colour, gem->blend), job.list.reflectionIntensity);
    job.picture =
        pictures_.find(key, [&] { return gems_.pixels(*gem, job.projection, GemPictures::kMargin); });
  }
  // Only now is it known which pictures found room. A gem's picture still ends a sheet, as the gem would:
  // joined to the runs of upright pictures on either side, it made the idle title's sheets larger and a
  // frame 11 million instructions dearer.
  for (Job& job : jobs_) {
    if (job.picture && pictures_.picture(*job.picture) == nullptr) job.picture.reset();
  }
}

void Renderer::paintStillGems() {
  pictures_.paint([&](std::size_t index, Vec2 shift, Vec2 size) {
    // Only a job of this frame asks for a picture to be made.
    const auto job = std::ranges::find(jobs_, std::optional(index), &Job::picture);
    assert(job != jobs_.end());
    const auto& gem = std::get<GemShape>(job->command.shape);
    gems_.draw(gem, job->command.transform, job->projection, premultiplied(job->command.colour, gem.blend),
               job->list.reflectionIntensity, shift, size);
  });
}

void Renderer::findStillRuns(Vec2 viewport) {
  runs_.beginFrame();
  for (const Job& job : jobs_) {
    bits_.clear();
    const bool kept = describe(job, bits_);
    runs_.add(kept ? std::optional(std::span<const std::uint32_t>(bits_)) : std::nullopt, job.inSheet,
              addsLight(job));
  }
  stillRuns_ = runs_.find(viewport, [&](std::size_t i) { return pixelsOf(jobs_[i]); });
  for (std::size_t i = 0; i < stillRuns_.size(); ++i) jobs_[stillRuns_[i].first].run = i;
}

void Renderer::paintStillRuns(const DrawList& list, Vec2 viewport) {
  runs_.paint([&](std::size_t first, std::size_t end, Vec2 origin) {
    glViewport(GLint(origin.x), GLint(origin.y), GLsizei(viewport.x), GLsizei(viewport.y));
    drawJobs(first, end, list.screenSize, {origin, origin + viewport}, false);
  });
}

bool Renderer::describe(const Job& job, std::vector<std::uint32_t>& bits) {
  // Every field of the job, its list, its command and its shape is named here, so that one added to any of
  // them does not build until it is described or said to be left out. Left out are: the view and the
  // transform, which are in the projection (and a gem's transform in its key); the list's commands and the
  // command's order, which only place it among the others; the time, which moves only a material, and a
  // shape with one is never kept; the source, which names a text to the cache, and so is in its picture;
  // whether it is upright, and its area, which follow from its shape and projection; and its run, which is
  // what is being found.
  const auto& [list, command, projection, upright, area, inSheet, picture, run] = job;
  const auto& [commands, viewProjection, screenSize, reflectionIntensity, time] = list;
  const auto& [shape, transform, colour, clip, order, source] = command;
  const auto& [matrix, viewport] = projection;
  bits.push_back(std::uint32_t(shape.index()) | std::uint32_t(inSheet) << 2 |
                 std::uint32_t(clip.has_value()) << 3);
  appendRawWords(bits, matrix, viewport, screenSize, colour);
  if (clip) appendRawWords(bits, clip->min, clip->max);

  return std::visit(
      [&]<class Shape>(const Shape& drawn) {
        if constexpr (std::is_same_v<Shape, QuadShape>) {
          const auto& [sprite, size, blend, border, fill, fillAmount, material] = drawn;
          // Its shader may change it from frame to frame.
          if (material != nullptr) return false;
          // Another sprite of the same name may stand for the same picture in every frame.
          appendRawWords(bits, &atlas_.image(*sprite), std::uint32_t(blend) | std::uint32_t(fill) << 1, size,
                         border, fillAmount);
        } else if constexpr (std::is_same_v<Shape, TextShape>) {
          // The characters, the style and the language are in the serial of the picture that they make.
          const auto& [characters, style, locale, caret] = drawn;
          const auto found = shown(drawn, job);
          const long serial = found ? texts_.image(*found).serial : 0;
          appendRawWords(bits, serial, std::uint32_t(caret));
        } else {
          static_assert(std::is_same_v<Shape, GemShape>, "a shape that is not described");
          const GemPictures::Key key = GemPictures::keyOf(drawn, job.command.transform, job.projection,
                                                          premultiplied(job.command.colour, drawn.blend),
                                                          job.list.reflectionIntensity);
          bits.insert(bits.end(), key.bits.begin(), key.bits.end());
          bits.push_back(std::uint32_t(job.picture.has_value()));
        }
        return true;
      },
      shape);
}

bool Renderer::addsLight(const Job& job) {
  // Tinted above 1, a shape drawn the normal way gives more than it covers, and is cut to white as light is.
  if (glm::any(glm::greaterThan(Vec3(job.command.colour), Vec3(1)))) return true;
  if (const auto* quad = std::get_if<QuadShape>(&job.command.shape)) {
    return quad->blend == Blend::kAdd || quad->sprite->name().starts_with(Artwork::kLightFolder);
  }
  const auto* gem = std::get_if<GemShape>(&job.command.shape);
  return gem != nullptr && gem->blend == Blend::kAdd;
}

Rect Renderer::pixelsOf(const Job& job) {
  const Vec2 viewport = job.projection.viewport;
  const auto around = [&](const Rect& area) {
    Rect pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner :
         {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
      const glm::vec4 clip = job.projection.toClip(corner);
      if (!(clip.w > 0)) return Rect{{0, 0}, viewport};
      const Vec2 at = job.projection.clipToPixels(clip);
      pixels = {glm::min(pixels.min, at), glm::max(pixels.max, at)};
    }
    return pixels;
  };

  Rect pixels{{0, 0}, viewport};
  if (const auto* quad = std::get_if<QuadShape>(&job.command.shape)) {
    pixels = around({-quad->size / 2.f, quad->size / 2.f});
  } else if (const auto* text = std::get_if<TextShape>(&job.command.shape)) {
    const auto found = shown(*text, job);
    if (!found) return {};
    // As it is drawn, but for the shift of less than a pixel that may set its texels on the pixels.
    const TextImage& image = texts_.image(*found);
    pixels = around({image.area.min / image.pixelsPerUnit, image.area.max / image.pixelsPerUnit});
    if (text->caret) {
      const Rect caret = around(image.caret);
      pixels = {glm::min(pixels.min, caret.min), glm::max(pixels.max, caret.max)};
    }
  } else if (job.picture) {
    pixels = pictures_.picture(*job.picture)->pixels;
  } else if (const auto gem =
                 gems_.pixels(std::get<GemShape>(job.command.shape), job.projection, GemPictures::kMargin)) {
    pixels = *gem;
  }
  if (const std::optional<Rect>& clip = job.command.clip) {
    const Vec2 scale = viewport / job.list.screenSize;
    pixels = {glm::max(pixels.min, glm::round(clip->min * scale)),
              glm::min(pixels.max, glm::round(clip->max * scale))};
  }
  // A pixel to spare round what it covers, in whole pixels of the viewport.
  pixels = {glm::max(glm::floor(pixels.min) - 1.f, 0.f), glm::min(glm::ceil(pixels.max) + 1.f, viewport)};
  return glm::all(glm::lessThan(pixels.min, pixels.max)) ? pixels : Rect{};
}

void Renderer::drawRun(const StillRuns::Run& run, const Job& job) {
  const StillRuns::Picture& picture = runs_.picture(run.picture);
  // Its texels land on the pixels one to one, and hold the run as it is blended.
  Job placed = job;
  placed.projection = Projection::inPixels(job.projection.viewport);
  placed.inSheet = picture.inSheet;
  SpriteBatch::State state{.program = &plain_, .texture = runs_.texture(run.picture), .unfiltered = true};
  if (picture.inSheet) {
    state.program = &sheetPlain_;
    state.tint = kWhite;
  }
  const Vec2 texels(textureSize(picture));
  for (const Rect& part : picture.covered) {
    const Rect uv{(part.min - picture.pixels.min) / texels, (part.max - picture.pixels.min) / texels};
    add(state, Patch::rectangle(part, kWholePicture), uv, placed, kWhite);
  }
}

void Renderer::markSheets() {
  for (auto first = jobs_.begin(); first != jobs_.end();) {
    const auto last =
        std::find_if(first, jobs_.end(), [&](const Job& job) { return job.upright != first->upright; });
    const float area = std::accumulate(first, last, 0.f, [](float sum, const Job& job) {
      return job.area < kSmallestInSheet ? sum : sum + job.area;
    });
    for (; first != last; ++first) first->inSheet = area >= kSmallestSheet;
  }
}

void Renderer::clipTo(const std::optional<Rect>& clip, Vec2 screenSize, const Rect& viewport) {
  batch_.flush();
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const auto toViewport = [&](Vec2 point) {
    return glm::ivec2(
        glm::round(glm::mix(viewport.min, viewport.max, glm::clamp(point / screenSize, 0.f, 1.f))));
  };
  const glm::ivec2 corner = toViewport(clip->min);
  const glm::ivec2 size = glm::max(toViewport(clip->max) - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void Renderer::draw(const QuadShape& quad, const Job& job) {
  if (quad.material != nullptr) return drawWithMaterial(quad, job);

  const SpriteImage& image = atlas_.image(*quad.sprite);
  const Vec2 stretch = quad.border > 0 ? Vec2(borderScale(quad)) : glm::abs(quad.size) / image.size;
  const Vec2 pixelsPerUnit = job.projection.pixelsPerUnit() * stretch;
  const SpriteImage::Level& level = image.levelFor(std::max(pixelsPerUnit.x, pixelsPerUnit.y));
  const Colour tint = premultiplied(job.command.colour, quad.blend);

  const Vec2 pixels = pixelsPerUnit * image.size;
  const float shortSide = std::min(pixels.x, pixels.y);
  const bool large = shortSide >= kSmallestTuned;
  const float strength = strengthOf(tint);
  const Hull& hull = strength <= kFaintTint ? image.faintHull : image.hull;
  if (!large || quad.border > 0 || quad.fillAmount < 1) {
    cutQuad(quad, image.size, patches_);
  } else if (job.inSheet) {
    patches_.assign(1, cropQuad(quad.size, hull, 1 / shortSide));
  } else {
    trimQuad(quad.size, hull, 1 / shortSide, patches_);
  }
  const float step = level.steepness * strength;
  // Texel on pixel, the nearest texel is the filtered picture moved by less than a pixel, and half the cost.
  const bool texelOnPixel = job.upright && quad.border <= 0 && sameScale(pixelsPerUnit.x, level.density) &&
                            sameScale(pixelsPerUnit.y, level.density);
  SpriteBatch::State state{.program = &plain_,
                           .texture = level.region.texture,
                           .opaque = large && image.opaque && tint.a == 1,
                           .unfiltered = large && (step <= kUnseenStep || texelOnPixel)};
  if (job.inSheet && job.area >= kSmallestInSheet) {
    state.program = *quad.sprite == Sprite() ? &sheetBlank_ : tint == kWhite ? &sheetPlain_ : &sheetTinted_;
    state.tint = tint;
  }
  if (quad.border > 0 && quad.fillAmount >= 1) drawMiddle(state, level, job, tint);
  for (const Patch& patch : patches_) add(state, patch, level.region.uv, job, tint);
}

void Renderer::drawMiddle(const SpriteBatch::State& state, const SpriteImage::Level& level, const Job& job,
                          Colour tint) {
  const Patch& middle = patches_[kMiddlePatch];
  const Vec2 pixels =
      (middle.corners[2].position - middle.corners[0].position) * job.projection.pixelsPerUnit();
  // The filter reads half a texel beyond the middle.
  const Vec2 reached = glm::min(middle.corners[0].uv, 1.f - middle.corners[2].uv) * Vec2(level.texels) - 0.5f;
  const int depth = int(std::floor(std::min(reached.x, reached.y)));
  if (std::abs(pixels.x * pixels.y) < kSmallestMiddle || depth < level.opaqueInset) return;
  SpriteBatch::State inside = state;
  inside.opaque |= tint.a == 1;
  inside.unfiltered |= level.steepnessFrom(depth) * strengthOf(tint) <= kUnseenStep;
  if (inside == state) return;
  // The pieces do not overlap, so the middle may go first and leave the rest to share a batch.
  add(inside, middle, level.region.uv, job, tint);
  patches_.erase(patches_.begin() + kMiddlePatch);
}

void Renderer::drawWithMaterial(const QuadShape& quad, const Job& job) {
  batch_.flush();
  const Material& material = *quad.material;
  const gl::Program& program =
      materials_.try_emplace(material.shader, "sprite", material.shader).first->second;
  program.use();
  program.set("time", float(job.list.time));
  program.set("size", quad.size);
  program.set("_MainTex_Offset", Vec2(0));
  for (const auto& [name, value] : material.floats) program.set(name, value);
  for (const auto& [name, offset] : material.textureOffsets) program.set(name + "_Offset", offset);

  const SpriteBatch::State state{&program, atlas_.tile(*quad.sprite)};
  cutQuad(quad, quad.border > 0 ? atlas_.image(*quad.sprite).size : quad.size, patches_);
  for (const Patch& patch : patches_) {
    add(state, patch, kWholePicture, job, premultiplied(job.command.colour, quad.blend));
  }
  batch_.flush();
}

std::optional<TextCache::Shown> Renderer::shown(const TextShape& text, const Job& job) {
  const Vec2 scale = job.projection.pixelsPerUnit();
  const bool blank = text.text.empty() && !text.caret;
  if (blank || !(scale.x * scale.y > 0) || !reachesPicture(job.projection, text.style->box))
    return std::nullopt;
  const Vec2 canvasScale = job.projection.viewport / Canvas::kSize;
  return TextCache::Shown{text, job.command.source, std::max(scale.x, scale.y),
                          std::min(canvasScale.x, canvasScale.y)};
}

void Renderer::setTextsAhead() {
  std::vector<TextCache::Shown> texts;
  for (const Job& job : jobs_) {
    const auto* text = std::get_if<TextShape>(&job.command.shape);
    if (const auto found = text != nullptr ? shown(*text, job) : std::nullopt) texts.push_back(*found);
  }
  texts_.setAhead(texts);
}

void Renderer::draw(const TextShape& text, const Job& job) {
  const auto found = shown(text, job);
  if (!found) return;
  const TextImage& image = texts_.image(*found);
  Job placed = job;
  Projection& projection = placed.projection;
  const Vec2 scale = projection.pixelsPerUnit();
  float pixelsPerUnit = image.pixelsPerUnit;
  if (sameScale(scale.x, pixelsPerUnit) && sameScale(scale.y, pixelsPerUnit)) {
    // Texel on pixel, so that the filter blurs nothing.
    snapToPixel(projection);
    pixelsPerUnit = scale.x;
  }

  const Colour tint = premultiplied(job.command.colour, Blend::kNormal);
  const Rect area{image.area.min / pixelsPerUnit, image.area.max / pixelsPerUnit};
  add({&plain_, image.texture.name()}, Patch::rectangle(area, kWholePicture), kWholePicture, placed, tint);
  if (text.caret) {
    const TextureRegion& white = atlas_.image({}).levels.front().region;
    add({&plain_, white.texture}, Patch::rectangle(image.caret, kWholePicture), white.uv, placed, tint);
  }
}

void Renderer::draw(const GemShape& gem, const Job& job) {
  if (job.picture) {
    // Its texels land on the pixels one to one, and hold the gem as it is blended.
    const GemPictures::Picture& picture = *pictures_.picture(*job.picture);
    Job placed = job;
    placed.projection = Projection::inPixels(job.projection.viewport);
    const SpriteBatch::State state{.program = &plain_, .texture = pictures_.texture(), .unfiltered = true};
    return add(state, Patch::rectangle(picture.pixels, kWholePicture), picture.uv, placed, kWhite);
  }
  batch_.flush();
  gems_.draw(gem, job.command.transform, job.projection, premultiplied(job.command.colour, gem.blend),
             job.list.reflectionIntensity);
}

void Renderer::add(const SpriteBatch::State& state, const Patch& patch, const Rect& uv, const Job& job,
                   Colour tint) {
  const Patch& shown = job.inSheet ? cutToPicture(patch, job.projection) : patch;
  std::array<SpriteVertex, Patch::kMostCorners> corners;
  for (std::size_t i = 0; i < shown.count; ++i) {
    const Patch::Corner& corner = shown.corners[i];
    const glm::vec4 clip =
        job.inSheet ? glm::vec4(corner.position, 0, 1) : job.projection.toClip(corner.position);
    corners[i] = {clip, glm::mix(uv.min, uv.max, corner.uv), tint};
  }
  batch_.add(state, std::span(corners).first(shown.count));
}

}  // namespace quill
