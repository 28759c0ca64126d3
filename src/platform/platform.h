#pragma once

#include "platform/settings.h"

namespace quill {

class AdsClient;
class AudioOutput;
class BackendClient;
class Device;
class SaveStore;

/// Everything outside the game that the game talks to. All of it outlives the engine.
struct Platform {
  Settings settings;
  Device& device;
  AudioOutput& audio;
  BackendClient& backend;
  AdsClient& ads;
  SaveStore& saves;
};

}  // namespace quill
