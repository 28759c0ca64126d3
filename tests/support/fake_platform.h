#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ads_client.h"
#include "platform/backend_client.h"
#include "platform/save_store.h"

namespace quill::test {

/// A backend out of reach: each request fails with `kConnectFailure` at the next `dispatch`.
class OfflineBackend : public BackendClient {
 public:
  bool reachable() const override { return false; }
  void signUp(const std::string& userName, const std::string& password, Done done) override;
  void logIn(const std::string& userName, const std::string& password, Done done) override;
  void create(const std::string& className, const BackendFields& fields, Created done) override;
  void update(const std::string& className, const std::string& objectId, const BackendFields& fields,
              Done done) override;
  void findById(const std::string& className, const std::string& objectId, Found done) override;
  void findHighest(const std::string& className, const std::string& field, int limit, Found done) override;
  void countAbove(const std::string& className, const std::string& field, int value, Counted done) override;
  void dispatch() override;
  bool busy() const override { return !answers_.empty(); }

 private:
  void fail(std::function<void(const BackendError&)> answer);

  std::vector<std::function<void()>> answers_;
};

/// A source of videos that never answers a load, so it never has one to show.
class NoAds final : public AdsClient, private RewardedVideo, private VideoPlayback {
 public:
  void initialize(const std::string& /*appIdentifier*/) override {}
  RewardedVideo& rewardedVideo() override { return *this; }
  VideoPlayback& playback() override { return *this; }

 private:
  void load(const std::string& /*adUnit*/) override {}
  bool isLoaded() const override { return false; }
  void show() override {}
  void addHandler(Handler /*handler*/) override {}
  bool showing() const override { return false; }
  void close(bool /*watchedToEnd*/) override {}
};

/// A save file that lives in memory, as one state that each commit changes.
class MemorySaves : public SaveStore {
 public:
  std::optional<SaveValues> load(const WholeCheck& isWhole) override;
  void commit(const SaveValues& changes) override;

  /// Nothing until the first commit.
  std::optional<SaveValues> values;
};

}  // namespace quill::test
