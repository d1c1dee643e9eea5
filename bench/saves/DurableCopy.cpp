// The floor of a save as a whole process: each named file replaced durably by the bytes of
// its source, as no save can do with less (written as a new file beside it, flushed, renamed
// into place, the folder flushed), and nothing else.
//
//   rivalkit_durable_copy SOURCE TARGET [SOURCE TARGET ...]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool CopyDurably(const std::string& source, const std::string& target) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const std::string temp = target + ".floor";
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return false;
  std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0) return false;
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t wrote = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (wrote < 0) return false;
      done += wrote;
    }
  }
  ::close(in);
  if (::fsync(out) != 0 || ::close(out) != 0) return false;
  if (::rename(temp.c_str(), target.c_str()) != 0) return false;
  const std::string folder = target.substr(0, target.find_last_of('/') + 1);
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  return synced;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s SOURCE TARGET [SOURCE TARGET ...]\n", argv[0]);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!CopyDurably(argv[i], argv[i + 1])) {
      std::perror(argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
