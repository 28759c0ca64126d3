/*
 * Creates and destroys the pool's members, and lends out the first inactive one in list order.
 */
#include "play/pools/object_pool.h"

namespace quill {

void ObjectPool::fill(GameObject& parent) {
  for (int i = 0; i < size_; ++i) members_.emplace_back(parent.instantiate(recipe_));
}

void ObjectPool::empty() {
  for (Handle<GameObject>& member : members_) {
    if (member) member->setActive(false);
    destroy(member);
  }
  members_.clear();
}

void ObjectPool::play(Vec3 position, Vec3 scale) {
  for (const Handle<GameObject>& member : members_) {
    if (member->active()) continue;
    member->position = position;
    member->scale = scale;
    // Switched on last, so that the member is already in place when it starts.
    member->setActive(true);
    return;
  }
}

}  // namespace quill
