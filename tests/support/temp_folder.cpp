/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it again on
 * destruction.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace quill::test {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quillgems-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Taking an error code keeps remove_all from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quill::test
