#include "ProfileFile.h"

// Placeholder until the profile engine lands: reads give defaults, writes fail.
namespace rivalkit {
class ProfileDocument {};
ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}
ProfileFile::~ProfileFile() = default;
std::string ProfileFile::ReadString(std::string_view, std::string_view, std::string_view d) {
  return std::string(d);
}
int32_t ProfileFile::ReadInteger(std::string_view, std::string_view, int32_t d) { return d; }
void ProfileFile::WriteString(std::string_view, std::string_view, std::string_view) {
  throw ProfileWriteError("Unable to write to " + path_);
}
void ProfileFile::WriteInteger(std::string_view s, std::string_view k, int32_t v) {
  WriteString(s, k, std::to_string(v));
}
void ProfileFile::UpdateFile() {}
}  // namespace rivalkit
