/*
 * Finds the asset folder from the program's real path, which Linux gives as the link
 * `/proc/self/exe`.
 */
#include "host/asset_folder.h"

#include "platform/log.h"

namespace quill {

std::filesystem::path assetFolder() {
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // For `/usr/bin/game` this tries `/usr/bin/share/quillgems`, then `/usr/share/quillgems`.
  for (const auto& prefix : {programFolder, programFolder.parent_path()}) {
    auto folder = prefix / "share" / "quillgems";
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw FatalError("The game's files are missing: there is no share/quillgems near " +
                   programFolder.string());
}

}  // namespace quill
