#include "host/render/artwork.h"

#include <gtest/gtest.h>

namespace quill::test {
namespace {

// Whichever gets to a picture first, the loader's thread or `take`, the screen gets the same picture.
TEST(ArtworkLoader, HandsOverEveryPictureAsItWouldLoadItWhileItsThreadRuns) {
  const std::vector<std::string> names = artworkNames();
  ASSERT_FALSE(names.empty());
  ArtworkLoader loader;
  loader.loadAhead();
  // The thread starts from the front, so the first few taken from the back are still to be loaded.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const Artwork taken = loader.take(*name);
    const Artwork wanted = Artwork::load(*name);
    EXPECT_EQ(taken.size, wanted.size) << *name;
    ASSERT_EQ(taken.levels.size(), wanted.levels.size()) << *name;
    EXPECT_TRUE(taken.levels.front().pixels == wanted.levels.front().pixels) << *name;
  }

  // One that is dropped while its thread is busy stops it.
  ArtworkLoader().loadAhead();
}

}  // namespace
}  // namespace quill::test
