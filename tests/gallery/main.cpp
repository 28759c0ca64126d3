// Writes a picture of every sight of the tour. tools/gallery.sh runs it for each language and screen shape.

#include <fmt/core.h>

#include <iostream>

#include "data/language.h"
#include "support/tour.h"

namespace {

// Compares the whole tag and returns the language's index. An unknown tag throws, which main turns
// into a message and exit status 1.
int languageTagged(std::string_view tag) {
  for (int language = 0; language < quill::kLanguageCount; ++language) {
    if (quill::kLocaleTags.in(language) == tag) return language;
  }
  throw std::runtime_error(fmt::format("no language is tagged {}", tag));
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 4) throw std::runtime_error("usage: quillgems-gallery FOLDER LANGUAGE WIDTH HEIGHT");
  const std::filesystem::path folder = args[0];
  int count = 0;
  // Text that does not start with a number makes std::stoi throw, and the handler below reports
  // it.
  quill::test::walkTour(languageTagged(args[1]), {std::stoi(args[2]), std::stoi(args[3])},
                        [&](const std::string& sight, const quill::test::Game& game) {
                          // The count rises before it is formatted, so names start at 01 and sort
                          // in tour order up to 99.
                          game.screenshot(folder / fmt::format("{:02}-{}.png", ++count, sight));
                        });
  std::cout << count << " pictures in " << folder.string() << '\n';
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
