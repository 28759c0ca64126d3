#pragma once

#include <functional>
#include <string>

namespace quill {

/// The app's one rewarded video: not loaded, loading, loaded, showing, and not loaded again.
class RewardedVideo {
 public:
  enum class Event { kFailedToLoad, kRewarded, kClosed };
  using Handler = std::function<void(Event)>;

  virtual ~RewardedVideo() = default;

  /// Does nothing while a video is loading, loaded or showing.
  virtual void load(const std::string& adUnit) = 0;
  virtual bool isLoaded() const = 0;
  /// Does nothing unless a video is loaded. It ends in `kClosed`, after `kRewarded` if it was watched.
  virtual void show() = 0;

  /// `handler` hears every later event, **on a thread of the client's**, for as long as the client lives.
  virtual void addHandler(Handler handler) = 0;
};

/// What the scene that plays the video's pictures needs of the client.
class VideoPlayback {
 public:
  virtual ~VideoPlayback() = default;

  virtual bool showing() const = 0;
  /// Ends the showing. Only a video that was watched to its end pays.
  virtual void close(bool watchedToEnd) = 0;
};

/// The source of rewarded videos. Everything here is called on the main thread.
class AdsClient {
 public:
  virtual ~AdsClient() = default;

  /// Every load fails until this has been called.
  virtual void initialize(const std::string& appIdentifier) = 0;

  virtual RewardedVideo& rewardedVideo() = 0;
  virtual VideoPlayback& playback() = 0;
};

}  // namespace quill
