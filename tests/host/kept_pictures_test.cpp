#include "host/render/kept_pictures.h"

#include <gtest/gtest.h>

#include <string>

namespace quill::test {
namespace {

/// Pictures named by what they show, hashed by its first letter so that two of them share a hash.
struct Named {
  KeptPictures<std::string> pictures;
  std::vector<std::string> made;
  std::vector<std::string> dropped;

  void beginFrame() {
    pictures.beginFrame([&](const std::string& name) { dropped.push_back(name); });
  }
  std::optional<std::size_t> ask(const std::string& name, bool room = true) {
    return pictures.find(
        std::uint64_t(name.front()), [&](const std::string& kept) { return kept == name; },
        [&]() -> std::optional<std::string> {
          if (!room) return std::nullopt;
          made.push_back(name);
          return name;
        });
  }
};

TEST(KeptPictures, MakesWhatTheFrameBeforeAskedForAndDropsWhatAFrameDidNotUse) {
  Named cache;
  cache.beginFrame();
  EXPECT_EQ(cache.ask("ruby"), std::nullopt);
  EXPECT_EQ(cache.ask("amber"), std::nullopt);
  cache.beginFrame();
  const auto ruby = cache.ask("ruby");
  ASSERT_TRUE(ruby);
  EXPECT_EQ(cache.pictures[*ruby], "ruby");
  // Asked for twice in one frame, it is made once.
  EXPECT_EQ(cache.ask("ruby"), ruby);
  cache.beginFrame();
  EXPECT_EQ(cache.ask("ruby"), ruby);
  EXPECT_EQ(cache.made, std::vector<std::string>{"ruby"});
  // Amber was asked for two frames ago, not in the one before.
  EXPECT_EQ(cache.ask("amber"), std::nullopt);

  // A frame that does not ask for the ruby keeps its picture until the next one begins, which drops it.
  cache.beginFrame();
  EXPECT_TRUE(cache.dropped.empty());
  cache.beginFrame();
  EXPECT_EQ(cache.dropped, std::vector<std::string>{"ruby"});
  EXPECT_EQ(cache.pictures.size(), 0u);
}

TEST(KeptPictures, AHashIsOnlyAFirstGuess) {
  Named cache;
  cache.beginFrame();
  cache.ask("ruby");
  cache.beginFrame();
  // "rose" shares the ruby's hash: asked for in the frame before, as far as the hash tells.
  const auto rose = cache.ask("rose");
  const auto ruby = cache.ask("ruby");
  ASSERT_TRUE(rose && ruby);
  EXPECT_NE(*rose, *ruby);
  EXPECT_EQ(cache.pictures[*ruby], "ruby");
}

TEST(KeptPictures, WhatFindsNoRoomIsTriedAgainAndWhatIsGivenUpGoes) {
  Named cache;
  cache.beginFrame();
  cache.ask("ruby");
  cache.ask("jade");
  cache.beginFrame();
  EXPECT_EQ(cache.ask("ruby", false), std::nullopt);
  const auto jade = cache.ask("jade");
  ASSERT_TRUE(jade);
  EXPECT_TRUE(cache.pictures.used(*jade));
  cache.pictures.giveUp(*jade);
  cache.beginFrame();
  EXPECT_EQ(cache.dropped, std::vector<std::string>{"jade"});
  ASSERT_TRUE(cache.ask("ruby"));
  EXPECT_EQ(cache.made, (std::vector<std::string>{"jade", "ruby"}));
}

}  // namespace
}  // namespace quill::test
