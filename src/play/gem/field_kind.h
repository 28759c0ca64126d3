#pragma once

#include <array>
#include <cstddef>

#include "data/gem_ids.h"

namespace quill {

/// A gem on the field goes by three numbers. Its *field kind* (`lastKind`) is what it has drawn: 0 to 6 a
/// colour, 7 to 9 a zone kind, or one of the two below. Its *slot* (`layerNum`) is where that kind stands in
/// the line-up, and its *physics layer* follows from the slot.
inline constexpr int kFirstZoneKind = 7;
inline constexpr int kLastZoneKind = 9;
inline constexpr int kDiamondKind = 100;
inline constexpr int kRawStoneKind = 300;

/// The raw stone stands in no slot, and takes the number after the last.
inline constexpr int kRawStoneSlot = kSlotCount;

inline constexpr int kFirstGemLayer = 9;
inline constexpr int kDiamondLayer = 15;
inline constexpr int kRawStoneLayer = 20;

/// The tag of every gem.
inline constexpr const char* kGemTag = "tum";

constexpr int slotOfKind(int kind) {
  if (kind == kDiamondKind) return kSpecialSlot;
  if (kind == kRawStoneKind) return kRawStoneSlot;
  return kind >= kFirstZoneKind ? kind - kFirstZoneKind + kFirstZoneSlot : kind;
}

constexpr int layerOfSlot(int slot) {
  constexpr std::array kLayers{9, 10, 11, 12, 13, 14, 16, kDiamondLayer, 17, 18, 19, kRawStoneLayer};
  return kLayers.at(std::size_t(slot));
}

/// Whether gems of that physics layer can be part of a chain.
constexpr bool isChainLayer(int layer) { return layer >= kFirstGemLayer && layer < kRawStoneLayer; }

}  // namespace quill
