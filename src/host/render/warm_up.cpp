#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>

#include "host/asset_folder.h"
#include "host/render/renderer.h"

namespace quill {
namespace {

/// One for each of the gem shaders. The first three take longer than a frame may to compile.
constexpr std::array<GemLook, 4> kSampleLooks{{{.cut = Cut::kBrilliant, .fire = 1},
                                               {.cut = Cut::kCabochon},
                                               {.cut = Cut::kBrilliant},
                                               {.cut = Cut::kRough}}};
constexpr std::size_t kSlowGemShaders = 3;
/// In pixels: where each sample is drawn.
constexpr Vec2 kSampleViewport{16, 16};

/// A word in each script beyond the Latin one that the game's languages are written in.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kScriptSamples{{{"日本語", "ja"},
                                                                                       {"简体中文", "zh-cn"},
                                                                                       {"한국어", "ko"},
                                                                                       {"Русский", "ru"},
                                                                                       {"हिन्दी", "hi"},
                                                                                       {"العربية", "ar"}}};

/// Every shader but the renderer's own.
std::vector<std::string> materialShaders() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(assetFolder() / "shaders")) {
    const std::string name = file.path().stem();
    if (!name.starts_with("gem") && !name.starts_with("sheet") && name != "sprite") names.push_back(name);
  }
  return names;
}

/// The software renderer's compiler is 50 MB of code, which a warm renderer no longer runs. This takes it out
/// of the game's memory; should it be needed after all, the system reads it in again.
void releaseCompiler() {
  const auto release = [](dl_phdr_info* library, std::size_t, void*) {
    if (std::string_view(library->dlpi_name).find("libLLVM") == std::string_view::npos) return 0;
    const auto page = ElfW(Addr)(sysconf(_SC_PAGESIZE));
    for (const ElfW(Phdr) & part : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
      if (part.p_type != PT_LOAD || (part.p_flags & PF_W) != 0) continue;
      const ElfW(Addr) from = (library->dlpi_addr + part.p_vaddr + page - 1) / page * page;
      const ElfW(Addr) to = (library->dlpi_addr + part.p_vaddr + part.p_filesz) / page * page;
      // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers.
      if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
    return 0;
  };
  dl_iterate_phdr(release, nullptr);
}

}  // namespace

void Renderer::warmUpBasics() {
  warming_ = true;
  // Blending as in a frame.
  draw(DrawList{}, {{0, 0}, {1, 1}});
  if (warmUpSteps_.empty()) planWarmUp();
  const auto basic = [&] {
    return warmedUp_ < warmUpSteps_.size() && warmUpSteps_[warmedUp_].phase == WarmUpPhase::kBasics;
  };
  while (basic() && warmUp()) continue;
}

bool Renderer::warmUp() {
  if (warmUpSteps_.empty()) planWarmUp();
  if (warmedUp_ < warmUpSteps_.size()) warmUpSteps_[warmedUp_++].take();
  warming_ = warmedUp_ < warmUpSteps_.size();
  return warming_;
}

void Renderer::planWarmUp() {
  const auto drawAlone = [this](const auto& shape) {
    const DrawList list{.commands = {{shape, Mat4(1), kWhite}}, .screenSize = kSampleViewport};
    draw(list, {{0, 0}, kSampleViewport});
  };
  const auto drawTriangle = [this](const SpriteBatch::State& state) {
    const std::array<SpriteVertex, 3> corners{{{{0, 0, 0, 1}}, {{1, 0, 0, 1}}, {{0, 1, 0, 1}}}};
    batch_.add(state, corners);
    batch_.flush();
  };
  const auto drawWhite = [this, drawTriangle](SpriteBatch::State state) {
    state.texture = atlas_.image(Sprite()).levels.front().region.texture;
    drawTriangle(state);
  };
  const auto add = [&](WarmUpPhase phase, std::function<void()> take) {
    warmUpSteps_.push_back({phase, std::move(take)});
  };

  // Every way of drawing a sprite, the ones that nearly every picture needs first: a backdrop, small
  // pictures, and large ones that are tinted.
  std::vector<SpriteBatch::State> states{{.program = &sheetPlain_, .opaque = true, .unfiltered = true},
                                         {.program = &plain_},
                                         {.program = &sheetTinted_, .unfiltered = true},
                                         {.program = &sheetTinted_}};
  const std::size_t basicStates = states.size();
  for (const gl::Program* program : {&plain_, &sheetPlain_, &sheetTinted_, &sheetBlank_}) {
    for (const bool opaque : {false, true}) {
      for (const bool unfiltered : {false, true}) {
        const SpriteBatch::State state{.program = program, .opaque = opaque, .unfiltered = unfiltered};
        if (std::ranges::find(states, state) == states.end()) states.push_back(state);
      }
    }
  }
  std::array<GemShape, kSampleLooks.size() + 1> gems{};
  for (std::size_t i = 0; i < kSampleLooks.size(); ++i) gems[i] = {&kSampleLooks[i]};
  gems.back() = {.look = kSampleLooks.data(), .silhouette = true};

  // The basics, at once: the ways of drawing that nearly every picture needs, and the gem shaders that take
  // longer than a frame may to compile.
  for (const SpriteBatch::State& state : std::span(states).first(basicStates)) {
    add(WarmUpPhase::kBasics, [=] { drawWhite(state); });
  }
  for (const GemShape& gem : std::span(gems).first(kSlowGemShaders)) {
    add(WarmUpPhase::kBasics, [=] { drawAlone(gem); });
  }

  // Then one to a frame: the other ways of drawing, the fonts, and the other gem shaders.
  for (const SpriteBatch::State& state : std::span(states).subspan(basicStates)) {
    add(WarmUpPhase::kShapes, [=] { drawWhite(state); });
  }
  for (const Font font : {Font::kSerifBold, Font::kSans, Font::kSansBold}) {
    add(WarmUpPhase::kShapes, [=] {
      const TextStyle style{.box = {2, 2}, .font = font};
      drawAlone(TextShape{"Aa", &style, "en"});
    });
  }
  for (const GemShape& gem : std::span(gems).subspan(kSlowGemShaders)) {
    add(WarmUpPhase::kShapes, [=] { drawAlone(gem); });
  }

  // A gem that stands still is drawn into a picture of itself, which the driver may keep in a format of its
  // own; drawn a second time, the gem tries its shader there. What stays still is drawn into pictures of
  // runs, which the driver keeps in a format of its own and so draws with shaders of their own: cleared in
  // part, then every way of drawing, and a still gem's picture, whose sides are powers of two.
  for (const GemShape& gem : gems) {
    add(WarmUpPhase::kStillPictures, [=] {
      drawAlone(gem);
      drawAlone(gem);
    });
  }
  const auto intoPicture = [](const auto& draw) {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    const gl::Framebuffer picture(ScreenSize{17, 17});
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, 8, 8);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    draw();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
  };
  for (const SpriteBatch::State& state : states) {
    add(WarmUpPhase::kStillPictures, [=] { intoPicture([&] { drawWhite(state); }); });
  }
  add(WarmUpPhase::kStillPictures, [=, this] {
    const gl::Texture square(16, 16);
    intoPicture([&] {
      for (const bool unfiltered : {false, true}) {
        drawTriangle({.program = &plain_, .texture = square.name(), .unfiltered = unfiltered});
      }
    });
  });

  for (const std::string& shader : materialShaders()) {
    add(WarmUpPhase::kMaterials, [=] {
      const Sprite white;
      const Material material{.shader = shader};
      drawAlone(QuadShape{.sprite = &white, .size = {1, 1}, .material = &material});
    });
  }
  add(WarmUpPhase::kReleaseCompiler, releaseCompiler);

  // The first text in a script opens the fonts that have its letters, a few milliseconds each; the language
  // list shows them all in one frame. They come after the compiler has been let go, which they do not need:
  // the fonts' pages and the compiler's held at once were the peak of the game's memory.
  for (const auto& script : kScriptSamples) {
    add(WarmUpPhase::kScripts, [=] {
      for (const Font font : {Font::kSerifBold, Font::kSans, Font::kSansBold}) {
        const TextStyle style{.box = {8, 2}, .font = font};
        drawAlone(TextShape{script.first, &style, script.second});
      }
    });
  }
}

}  // namespace quill
