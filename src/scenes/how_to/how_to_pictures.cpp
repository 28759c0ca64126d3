#include "scenes/how_to/how_to_pictures.h"

#include <utility>

#include "scenes/kit/pictures.h"

namespace quill {

std::array<Template, kHowToPageCount> howToPictures() {
  return []<std::size_t... Page>(std::index_sequence<Page...>) {
    return std::array{Template{"p" + std::to_string(Page), [](GameObject& page) {
                                 kit::gem(page, {0, 0}, 200, int(Page % 17));
                               }}...};
  }
  (std::make_index_sequence<kHowToPageCount>());
}

}  // namespace quill
