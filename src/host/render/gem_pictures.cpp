#include "host/render/gem_pictures.h"

namespace quill {

GemPictures::Key GemPictures::keyOf(const GemShape& gem, const Mat4& transform, const Projection& projection,
                                    Colour tint, float reflection) {
  // Every field of the shape and of the projection is named here, so that one added to either does not
  // build until it is in the key; and the key is assigned whole, so that it is filled to its last word.
  const auto& [look, flash, silhouette, blend] = gem;
  const auto& [matrix, viewport] = projection;
  Key key;
  key.bits = rawWords(look, std::uint32_t(silhouette) | std::uint32_t(blend) << 1, flash, tint, reflection,
                      transform, matrix, viewport);
  key.hash = hashOf(key.bits);
  return key;
}

void GemPictures::beginFrame() {
  entries_.beginFrame([&](const Entry& entry) { dropped_ |= !entry.dead; });
}

std::optional<GemPictures::Entry> GemPictures::make(const Key& key, const Rect& pixels) {
  Entry entry{key, {pixels, {}}};
  if (!place(entry)) {
    if (!dropped_) return std::nullopt;
    startOver();
    if (!place(entry)) return std::nullopt;
  }
  return entry;
}

bool GemPictures::place(Entry& entry) {
  const glm::ivec2 size(entry.picture.pixels.max - entry.picture.pixels.min);
  if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (cursor_.y + size.y > kSide || size.x > kSide) return false;
  entry.picture.uv = {Vec2(cursor_) / float(kSide), Vec2(cursor_ + size) / float(kSide)};
  entry.fresh = true;
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return true;
}

// The pictures that this frame has asked for so far are placed anew, and drawn again; those that it has not
// are given up, and are drawn anew should it ask for them after all.
void GemPictures::startOver() {
  cursor_ = {0, 0};
  shelfHeight_ = 0;
  dropped_ = false;
  cleared_ = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    entry.dead = entry.dead || !entries_.used(i) || !place(entry);
    if (entry.dead) entries_.giveUp(i);
  }
}

void GemPictures::beginPainting() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
  if (!target_) target_.emplace(ScreenSize{kSide, kSide});
  target_->bind();
  glViewport(0, 0, kSide, kSide);
  if (!cleared_) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    cleared_ = true;
  }
  // A gem cannot reach beyond its picture into another's.
  glEnable(GL_SCISSOR_TEST);
}

void GemPictures::paintInto(const Entry& entry) const {
  const glm::ivec2 corner(entry.picture.uv.min * float(kSide));
  const glm::ivec2 size(entry.picture.pixels.max - entry.picture.pixels.min);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void GemPictures::endPainting() const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

GLuint GemPictures::texture() const { return target_->texture(); }

}  // namespace quill
