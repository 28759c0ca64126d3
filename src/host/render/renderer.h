#pragma once

#include <functional>
#include <map>

#include "host/render/gem_painter.h"
#include "host/render/gem_pictures.h"
#include "host/render/quad_cutter.h"
#include "host/render/sprite_atlas.h"
#include "host/render/sprite_batch.h"
#include "host/render/still_runs.h"
#include "host/render/text_cache.h"

namespace quill {

/// Draws a `DrawList` with OpenGL ES 3, back to front. It needs neither a depth buffer nor multisampling,
/// both of which are slow without a graphics card. A picture or shader that is missing is a `FatalError`.
/// Its context must be current for as long as it lives.
class Renderer {
 public:
  /// Starts rasterising all art in the background.
  void loadAhead() { atlas_.loadAhead(); }

  /// Gets one more shader or font ready by drawing a sample into the bound framebuffer. False when none is
  /// left. A driver finishes a shader only at its first use, which would stall the game for several frames.
  /// The software renderer does so anew for each way of blending and filtering, and for each side of a
  /// texture that is a power of two.
  bool warmUp();
  /// Does the first few of those at once: the ways of drawing that nearly every picture needs, the first one
  /// included, and the gem shaders that would hold up a frame for longer than a tenth of a second. They take
  /// about half a second, best spent while the art is still being rasterised.
  void warmUpBasics();

  /// Clears the bound framebuffer and draws `list` over the pixels of `viewport`.
  void draw(const DrawList& list, const Rect& viewport);
  /// The same, but the frame does not count as one: the next frame finds no gem of it to be standing still,
  /// as if it had never been drawn. For a benchmark that draws each frame twice.
  void drawAside(const DrawList& list, const Rect& viewport);

  const TextCache& texts() const { return texts_; }
  const SpriteAtlas& sprites() const { return atlas_; }
  const GemPictures& stillGems() const { return pictures_; }
  const StillRuns& stillRuns() const { return runs_; }

 private:
  /// One command of the list that is being drawn.
  struct Job {
    const DrawList& list;
    const DrawCommand& command;
    Projection projection;
    /// It consists of upright rectangles only, which cover about `area` pixels.
    bool upright = false;
    float area = 0;
    /// It is part of a sheet: a run of upright shapes that the driver gets all by themselves. The software
    /// renderer draws those several times faster, as long as no other shape comes near them.
    bool inSheet = false;
    /// A gem that stands still, drawn from its picture in `pictures_`.
    std::optional<std::size_t> picture;
    /// It begins a run of jobs that is drawn from its picture in `runs_`: this one of `stillRuns_`.
    std::optional<std::size_t> run;
  };

  /// What getting ready takes, in the order in which it is taken: `warmUpBasics` takes the basics at once,
  /// and `warmUp` the rest one step a frame.
  enum class WarmUpPhase { kBasics, kShapes, kStillPictures, kMaterials, kReleaseCompiler, kScripts };
  struct WarmUpStep {
    WarmUpPhase phase;
    std::function<void()> take;
  };

  /// Lists every step of getting ready.
  void planWarmUp();
  /// Fills `jobs_` with the commands that can be seen.
  void plan(const DrawList& list, Vec2 viewport);
  bool hidesEverything(const Job& job);
  /// Finds the gems that can be drawn as pictures of themselves.
  void findStillGems();
  void paintStillGems();
  void markSheets();
  /// Finds the runs of jobs that can be drawn as pictures of themselves.
  void findStillRuns(Vec2 viewport);
  void paintStillRuns(const DrawList& list, Vec2 viewport);
  /// Puts everything that the pixels of `job` depend on in `bits`; false for a job that changes by itself.
  bool describe(const Job& job, std::vector<std::uint32_t>& bits);
  /// It adds light: it gives more than it covers, so that where it lands the screen may be cut to white.
  static bool addsLight(const Job& job);
  /// The whole pixels of the viewport that `job` may touch.
  Rect pixelsOf(const Job& job);
  /// Draws jobs `first` up to `end` over `viewport`, runs of them from their pictures if `fromPictures`.
  void drawJobs(std::size_t first, std::size_t end, Vec2 screenSize, const Rect& viewport, bool fromPictures);
  void drawRun(const StillRuns::Run& run, const Job& job);

  /// How the text of `job` is to be set, unless it cannot be seen.
  static std::optional<TextCache::Shown> shown(const TextShape& text, const Job& job);
  /// Sets the texts that the frame lacks all at once, on several threads.
  void setTextsAhead();
  void draw(const QuadShape& quad, const Job& job);
  /// Draws the middle of a nine-slice as the opaque or smooth picture it may be, taking it from `patches_`.
  void drawMiddle(const SpriteBatch::State& state, const SpriteImage::Level& level, const Job& job,
                  Colour tint);
  void draw(const TextShape& text, const Job& job);
  void draw(const GemShape& gem, const Job& job);
  void drawWithMaterial(const QuadShape& quad, const Job& job);
  void add(const SpriteBatch::State& state, const Patch& patch, const Rect& uv, const Job& job, Colour tint);
  void clipTo(const std::optional<Rect>& clip, Vec2 screenSize, const Rect& viewport);

  gl::Program plain_{"sprite", "sprite"};
  gl::Program sheetPlain_{"sprite", "sheet_plain"};
  gl::Program sheetTinted_{"sprite", "sheet_tinted"};
  gl::Program sheetBlank_{"sprite", "sheet_blank"};
  std::map<std::string, gl::Program> materials_;
  SpriteAtlas atlas_;
  TextCache texts_;
  SpriteBatch batch_;
  GemPainter gems_;
  GemPictures pictures_;
  StillRuns runs_;
  std::span<const StillRuns::Run> stillRuns_;
  std::vector<std::uint32_t> bits_;
  std::vector<WarmUpStep> warmUpSteps_;
  std::size_t warmedUp_ = 0;
  bool warming_ = false;
  bool aside_ = false;
  std::vector<Job> jobs_;
  std::vector<Patch> patches_;
};

}  // namespace quill
