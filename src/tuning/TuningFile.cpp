#include "tuning/TuningFile.h"

#include <fstream>
#include <system_error>

#include "tuning/Tuning.h"

namespace rivalkit {

TuningFileRead ReadTuningFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    return {std::nullopt, TuningFileRead::Problem::NotAFile};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, TuningFileRead::Problem::Unreadable};
  std::string bytes(kMaxTuningBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {std::nullopt, TuningFileRead::Problem::Unreadable};
  bytes.resize(static_cast<size_t>(in.gcount()));
  return {std::move(bytes), TuningFileRead::Problem::None};
}

bool WriteTuningFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

}  // namespace rivalkit
