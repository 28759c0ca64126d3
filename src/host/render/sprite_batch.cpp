#include "host/render/sprite_batch.h"

namespace quill {
namespace {

/// The software renderer cuts a longer batch in pieces, and then no longer knows its rectangles as such.
constexpr std::size_t kMostIndices = 960;

}  // namespace

void SpriteBatch::add(const State& state, std::span<const SpriteVertex> corners) {
  if (state != state_ || indices_.size() >= kMostIndices) flush();
  state_ = state;
  const auto first = GLuint(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (GLuint i = 2; i < corners.size(); ++i)
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void SpriteBatch::flush() {
  if (!indices_.empty()) {
    state_.program->use();
    if (state_.tint) state_.program->set("sheetTint", *state_.tint);
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    glBindSampler(0, state_.unfiltered ? GLuint(nearest_) : 0);
    if (state_.opaque) glDisable(GL_BLEND);
    stream_.draw(vertices_, indices_);
    if (state_.opaque) glEnable(GL_BLEND);
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace quill
