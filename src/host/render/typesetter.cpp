#include "host/render/typesetter.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/c_handle.h"

namespace quill {
namespace {

/// Every text is shaped at this one size and scaled afterwards, so each font is loaded once and a text breaks
/// at the same words at any resolution. To shrink a text is to shape it for a wider box.
constexpr float kEm = 64;
/// Lines are spaced by these and by their ink. The fonts' own spacing leaves room for the tallest stack of
/// marks that a script can have, which would shrink every Arabic label to half its size.
constexpr float kLinePitch = 1.26f * kEm;
constexpr float kLineGap = 0.1f * kEm;
constexpr float kCapHeight = 0.714f * kEm;
constexpr Vec2 kCaretSize{0.07f * kEm, 1.05f * kEm};

constexpr int kShrinkSteps = 6;
constexpr int kEvenSteps = 4;
constexpr float kShrinkToKeepLines = 0.85f;
/// A scale so small that any line has room.
constexpr float kUnbroken = 0.001f;
/// In canvas units: 11 pixels. Type that was meant to be smaller may still shrink a little.
constexpr float kReadableSize = 20;
constexpr float kHarmlessShrink = 0.8f;
constexpr Colour kOutlineColour = rgb(0x0b0620, 0.92f);

float fromPango(int length) { return float(length) / PANGO_SCALE; }

/// Japanese, Chinese and Korean write many of the same characters differently, each in a font of its own.
std::string familiesFor(Font font, std::string_view locale) {
  const char* han = locale.starts_with("zh") ? "SC" : locale.starts_with("ko") ? "KR" : "JP";
  const bool serif = font == Font::kSerifBold;
  return fmt::format("Noto {0},Noto {0} CJK {1},Noto {2} Arabic,Noto {0} Devanagari",
                     serif ? "Serif" : "Sans", han, serif ? "Naskh" : "Sans");
}

/// Korean has spaces between its words, but Unicode lets a line end after any syllable.
void keepKoreanWordsWhole(PangoLayout* layout) {
  const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const char* text = pango_layout_get_text(layout);
  for (const char* at = text; *at != 0;) {
    const char* word = at;
    bool korean = false;
    for (; *at != 0 && !g_unichar_isspace(g_utf8_get_char(at)); at = g_utf8_next_char(at)) {
      korean |= g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
    }
    if (korean) {
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      whole->start_index = word - text;
      whole->end_index = at - text;
      pango_attr_list_insert(attributes.get(), whole);
    }
    if (*at != 0) at = g_utf8_next_char(at);
  }
  pango_layout_set_attributes(layout, attributes.get());
}

/// One text, broken into lines and fitted to its box.
class Paragraph {
 public:
  Paragraph(PangoContext* context, const TextShape& text) : style_(*text.style) {
    const std::string locale(style_.locale.empty() ? text.locale : style_.locale);
    pango_context_set_language(context, pango_language_from_string(locale.empty() ? "en" : locale.c_str()));
    layout_.reset(pango_layout_new(context));

    const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(style_.font, locale).c_str());
    pango_font_description_set_weight(font.get(),
                                      style_.font == Font::kSans ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());

    const CHandle<char, g_free> valid(
        g_utf8_make_valid(text.text.empty() ? "" : text.text.data(), std::ssize(text.text)));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    keepKoreanWordsWhole(layout_.get());
    shrinkToFit();
    evenOutLines();
    placeInBox();
  }

  TextFit fit() const {
    const float size = scale_ * kEm;
    return {.size = size,
            .readable = size >= std::min(kReadableSize, kHarmlessShrink * style_.size),
            .missingGlyph = pango_layout_get_unknown_glyphs_count(layout_.get()) > 0,
            .lines = int(lines_.size()),
            .ink = {toBox(ink_.min) - outline(), toBox(ink_.max) + outline()},
            .caret = caret()};
  }

  /// Traces the letters in shaped units, with y downwards.
  void trace(cairo_t* cairo) const {
    for (const Line& line : lines_) {
      cairo_move_to(cairo, line.origin.x + offset_.x, -(line.origin.y + offset_.y));
      pango_cairo_layout_line_path(cairo, line.glyphs);
    }
  }

  /// Box units per shaped unit.
  float scale() const { return scale_; }
  /// That of the outline, in the units that `trace` leaves, or 0 for none.
  float lineWidth() const { return style_.outline > 0 ? 2 * outline() / scale_ : 0; }

 private:
  struct Line {
    PangoLayoutLine* glyphs;
    /// The left end of its baseline.
    Vec2 origin;
    /// From the origin.
    Rect ink;
  };

  float fullScale() const { return style_.size / kEm; }
  /// The outline shrinks with the letters.
  float outline() const { return style_.outline * scale_ / fullScale(); }
  float shapedOutline() const { return style_.outline / fullScale(); }
  Vec2 toBox(Vec2 shaped) const { return (shaped + offset_) * scale_; }
  /// -1 for the left edge, 1 for the right.
  float side() const {
    return style_.align == Align::kLeft ? -1.f : style_.align == Align::kRight ? 1.f : 0.f;
  }

  /// Breaks the lines as for `scale`, and returns the largest scale at which those lines fit.
  float breakLines(float scale) {
    brokenFor_ = scale;
    const float width = std::clamp(style_.box.x / scale - 2 * shapedOutline(), 1.f, 1e6f);
    pango_layout_set_width(layout_.get(), style_.wrap ? int(width * PANGO_SCALE) : -1);

    lines_.clear();
    float pitch = kLinePitch;
    for (GSList* node = pango_layout_get_lines_readonly(layout_.get()); node != nullptr; node = node->next) {
      auto* glyphs = static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle ink;
      PangoRectangle advance;
      pango_layout_line_get_extents(glyphs, &ink, &advance);
      const Line line{glyphs,
                      {-fromPango(advance.width) * (side() + 1) / 2, 0},
                      {{fromPango(ink.x), -fromPango(ink.y + ink.height)},
                       {fromPango(ink.x + ink.width), -fromPango(ink.y)}}};
      if (!lines_.empty()) pitch = std::max(pitch, line.ink.max.y - lines_.back().ink.min.y + kLineGap);
      lines_.push_back(line);
    }

    constexpr float kFar = std::numeric_limits<float>::max();
    ink_ = {Vec2(kFar), Vec2(-kFar)};
    float baseline = (pitch * float(lines_.size() - 1) - kCapHeight) / 2;
    for (Line& line : lines_) {
      line.origin.y = baseline;
      baseline -= pitch;
      ink_ = {glm::min(ink_.min, line.origin + line.ink.min), glm::max(ink_.max, line.origin + line.ink.max)};
    }
    const Vec2 room = style_.box / glm::max(ink_.max - ink_.min + 2 * shapedOutline(), 1.f);
    return std::min({room.x, room.y, fullScale()});
  }

  void shrinkToFit() {
    // Where a text brings its own line breaks, slightly smaller type is better than further ones.
    if (std::strchr(pango_layout_get_text(layout_.get()), '\n') != nullptr) {
      scale_ = breakLines(kUnbroken);
      if (scale_ >= kShrinkToKeepLines * fullScale()) return;
    }

    scale_ = breakLines(fullScale());
    if (scale_ >= fullScale() || !style_.wrap) return;

    // Smaller type needs fewer lines, so the best size lies between the one found and the full one.
    float tooLarge = fullScale();
    float bestBreaks = fullScale();
    for (int step = 0; step < kShrinkSteps && scale_ < tooLarge; ++step) {
      const float tried = (scale_ + tooLarge) / 2;
      const float fitting = breakLines(tried);
      if (fitting < tried) tooLarge = tried;
      if (fitting > scale_) {
        scale_ = fitting;
        bestBreaks = tried;
      }
    }
    breakLines(bestBreaks);
  }

  /// A centred text looks best as a block: it gets the narrowest measure that needs no further line.
  void evenOutLines() {
    if (style_.align != Align::kCentre || pango_layout_is_wrapped(layout_.get()) == FALSE) return;
    const std::size_t count = lines_.size();
    float even = brokenFor_;
    float tooNarrow = 2 * even;
    for (int step = 0; step < kEvenSteps; ++step) {
      const float tried = (even + tooNarrow) / 2;
      const bool fits = breakLines(tried) >= scale_ && lines_.size() == count;
      (fits ? even : tooNarrow) = tried;
    }
    breakLines(even);
  }

  /// Capitals are centred, so that labels side by side share a baseline, unless ink would then stick out.
  void placeInBox() {
    const Vec2 half = style_.box / (2 * scale_) - shapedOutline();
    offset_ = glm::min(glm::max(Vec2(side() * half.x, 0), -half - ink_.min), half - ink_.max);
  }

  Rect caret() const {
    const Line& last = lines_.back();
    int x = 0;
    if (last.glyphs->length > 0) {
      const char* text = pango_layout_get_text(layout_.get());
      const char* character = g_utf8_prev_char(text + last.glyphs->start_index + last.glyphs->length);
      pango_layout_line_index_to_x(last.glyphs, int(character - text), TRUE, &x);
    }
    const Vec2 middle = last.origin + Vec2(fromPango(x), kCapHeight / 2);
    return {toBox(middle - kCaretSize / 2.f), toBox(middle + kCaretSize / 2.f)};
  }

  const TextStyle& style_;
  CHandle<PangoLayout, g_object_unref> layout_;
  /// These three are in shaped units, `kEm` to the em, with y upwards.
  std::vector<Line> lines_;
  Rect ink_{};
  Vec2 offset_{0, 0};
  /// Box units per shaped unit.
  float scale_ = 1;
  float brokenFor_ = 1;
};

bool hasRoom(const TextStyle& style) { return style.size > 0 && style.box.x > 0 && style.box.y > 0; }

}  // namespace

struct Typesetter::Fonts {
  CHandle<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
  CHandle<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};
};

Typesetter::Typesetter() : fonts_(std::make_unique<Fonts>()) {
  // Hinting would fit the letters to a grid that they are not drawn on.
  const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
  pango_context_set_round_glyph_positions(fonts_->context.get(), FALSE);
}

Typesetter::~Typesetter() = default;

TextFit Typesetter::measure(const TextShape& text) {
  if (!hasRoom(*text.style)) return {.readable = false};
  return Paragraph(fonts_->context.get(), text).fit();
}

TextOutline Typesetter::outline(const TextShape& text, float pixelsPerUnit) {
  if (!hasRoom(*text.style)) return {.width = 1, .height = 1, .fit = {.readable = false}};
  const Paragraph paragraph(fonts_->context.get(), text);
  const TextFit fit = paragraph.fit();
  const Vec2 low = glm::floor(fit.ink.min * pixelsPerUnit) - 1.f;
  Vec2 high = glm::ceil(fit.ink.max * pixelsPerUnit) + 1.f;
  // No side is a power of two; see `Renderer::warmUp`.
  for (const int axis : {0, 1})
    high[axis] += std::has_single_bit(unsigned(high[axis] - low[axis])) ? 1.f : 0.f;
  TextOutline outline{.width = int(high.x - low.x),
                      .height = int(high.y - low.y),
                      .corner = low,
                      .fit = fit,
                      .placing = {{-low.x, high.y}, pixelsPerUnit, paragraph.scale()},
                      .lineWidth = paragraph.lineWidth()};

  // Traced where it will be filled, and kept in that picture's pixels, so that the filling finds the very
  // same path.
  const CHandle<cairo_surface_t, cairo_surface_destroy> scratch(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outline.width, outline.height));
  const CHandle<cairo_t, cairo_destroy> cairo(cairo_create(scratch.get()));
  outline.placing.apply(cairo.get());
  paragraph.trace(cairo.get());
  cairo_identity_matrix(cairo.get());
  outline.path.reset(cairo_copy_path(cairo.get()), cairo_path_destroy);
  return outline;
}

TextPicture Typesetter::rasterise(const TextShape& text, float pixelsPerUnit) {
  return outline(text, pixelsPerUnit).filled();
}

void TextOutline::Placing::apply(cairo_t* cairo) const {
  cairo_translate(cairo, shift.x, shift.y);
  cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
  cairo_scale(cairo, letterScale, letterScale);
}

TextPicture TextOutline::filled() const {
  if (path == nullptr) return {Bitmap(width, height), corner, fit};
  const auto paint = [&](cairo_t* cairo) {
    cairo_append_path(cairo, path.get());
    placing.apply(cairo);
    if (lineWidth > 0) {
      cairo_set_source_rgba(cairo, kOutlineColour.r, kOutlineColour.g, kOutlineColour.b, kOutlineColour.a);
      cairo_set_line_width(cairo, lineWidth);
      cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cairo);
    }
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
  };
  return {Bitmap::painted(width, height, paint), corner, fit};
}

}  // namespace quill
