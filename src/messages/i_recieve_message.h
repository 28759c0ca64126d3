#pragma once

namespace quill {

/// What a gem on the field (tag "tum") can be told. A gem in the respawn pool hears nothing.
class IRecieveMessage {
 public:
  /// Bursts by the tier of its merge count.
  virtual void DeathCalc() = 0;
  /// A zone gem goes back to its colour.
  virtual void clearGems() = 0;
  /// Applies its field kind: gem id, score values, layer and look.
  virtual void collorCalc() = 0;
  /// Becomes a zone gem.
  virtual void changeFeverStartCalc() = 0;
  /// Grows to `area`.
  virtual void mergeCalc(float area) = 0;
  /// Joins a diamond's colour change.
  virtual void SpKindCalc() = 0;
  /// A raw stone is tapped.
  virtual void tapGensekiCalc() = 0;
  /// Sparkles.
  virtual void CreateGemEffect() = 0;
  /// Explodes at the end of a merge of diamonds.
  virtual void SPexplosion() = 0;
  /// Lights up as a candidate for the chain and searches its neighbours.
  virtual void rangeCalcGems() = 0;
  /// Lights up as a candidate for a chain headed by a diamond.
  virtual void rangeCalcSpGems() = 0;
  /// Dies in an explosion.
  virtual void ExplosionDeathCalc() = 0;
  /// Becomes a diamond.
  virtual void diamondChangeCalc() = 0;
  /// Grows by one merge.
  virtual void angelBreath() = 0;
  /// Goes back to drawing order 0.
  virtual void sotiongOff() = 0;
  /// Shows the effect of being merged away.
  virtual void normalCombineEffCalc() = 0;

 protected:
  ~IRecieveMessage() = default;
};

}  // namespace quill
