/*
 * Asks SDL for the folder and copies its path before the handle frees SDL's string; null becomes a
 * `FatalError`.
 */
#include "host/user_folder.h"

#include <SDL.h>

#include "host/c_handle.h"
#include "platform/log.h"

namespace quill {

std::filesystem::path userFolder() {
  const CHandle<char, SDL_free> folder(SDL_GetPrefPath("", "quillgems"));
  if (!folder) throw FatalError(std::string("There is no folder to save the game in: ") + SDL_GetError());
  return folder.get();
}

}  // namespace quill
