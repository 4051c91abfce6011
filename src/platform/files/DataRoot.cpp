/*
 * Finds the shipped data from the running program's own folder: ForProgramIn chooses between the
 * installed layout and the program's folder, OfThisProgram keeps that choice, and the path getters
 * append fixed names without checking that anything is there.
 */
#include "platform/files/DataRoot.h"

#include <system_error>

#include "platform/log/Log.h"

namespace engine {
namespace {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return program.parent_path();
  Log::Error("files: cannot tell where the program is (" + error.message() + "); reading data from the working folder");
  return std::filesystem::current_path();
}

}  // namespace

DataRoot::DataRoot(std::filesystem::path root) : root(std::move(root)) {}

DataRoot DataRoot::ForProgramIn(const std::filesystem::path& programFolder) {
  const std::filesystem::path installed = programFolder.parent_path() / "share" / "brinewick";
  std::error_code ignored;
  // /usr/bin leads to /usr/share/brinewick, but only if assets is there; a build folder that
  // happens to be called bin still reads itself.
  if (programFolder.filename() == "bin" && std::filesystem::is_directory(installed / "assets", ignored)) {
    return DataRoot(installed);
  }
  return DataRoot(programFolder);
}

const DataRoot& DataRoot::OfThisProgram() {
  // Worked out on the first call, then shared by later ones.
  static const DataRoot found = ForProgramIn(ProgramFolder());
  return found;
}

const std::filesystem::path& DataRoot::Root() const { return root; }
std::filesystem::path DataRoot::Assets() const { return root / "assets"; }
std::filesystem::path DataRoot::Atlas() const { return root / "art"; }
std::filesystem::path DataRoot::Sound() const { return root / "sound"; }
std::filesystem::path DataRoot::Font() const { return root / "fonts" / "DejaVuSans-Bold.ttf"; }
std::filesystem::path DataRoot::HangulFont() const { return root / "fonts" / "NanumBarunGothicBold.ttf"; }

}  // namespace engine
