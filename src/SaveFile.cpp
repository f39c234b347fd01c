// A saved game is written to a fresh file in the same folder and renamed over
// the old one only when complete, so a crash or a full disk never leaves half
// a save where a whole one was.
#include "SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "PasZip.h"

namespace fs = std::filesystem;

std::function<bool(std::string_view step)> SaveStepHook;

namespace {

// A refused step fails as an input/output error would, so its report has a reason.
bool Step(std::string_view name) {
  if (!SaveStepHook || SaveStepHook(name)) return true;
  errno = EIO;
  return false;
}

// New files get the usual permissions; a replaced save keeps its own.
mode_t ModeFor(const fs::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (!Step("write")) return false;
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads until len bytes are in or the file ends: the bytes read, or -1.
ssize_t ReadFully(int fd, std::uint8_t* buf, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = ::read(fd, buf + done, len - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

bool IsScratchName(std::string_view name, std::string_view saveName) {
  const std::string_view suffix = ".saving-";
  if (name.size() < 1 + suffix.size() + kScratchTail || name[0] != '.') return false;
  const std::string_view tail = name.substr(name.size() - kScratchTail);
  const std::string_view middle = name.substr(1, name.size() - 1 - kScratchTail);
  if (!middle.ends_with(suffix)) return false;
  const std::string_view saved = middle.substr(0, middle.size() - suffix.size());
  if (saved.empty() || (!saveName.empty() && saved != saveName)) return false;
  return std::all_of(tail.begin(), tail.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void RemoveStaleScratchFiles(const fs::path& folder, std::string_view saveName) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (IsScratchName(name, saveName) && it->is_regular_file(typeError))
      fs::remove(it->path(), typeError);  // what cannot go stays for the next time
  }
}

bool WriteFileAtomically(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  RemoveStaleScratchFiles(folder, name);  // left by a save that was killed
  std::string temp = (folder / ("." + name + ".saving-XXXXXX")).string();
  const mode_t mode = ModeFor(target);
  if (!Step("create")) return false;
  const int fd = ::mkstemp(temp.data());  // exclusive: never an existing file
  if (fd < 0) return false;
  bool good = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
  good = good && Step("flush") && ::fsync(fd) == 0;
  good = (::close(fd) == 0) && good;
  good = good && Step("rename") && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!good) {
    const int err = errno;  // the failed step's reason, for the report
    ::unlink(temp.c_str());
    errno = err;
    return false;
  }
  // The rename itself reaches the disk with the folder; a failure here loses nothing.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool ReadSaveFile(const fs::path& file, std::vector<std::uint8_t>& out) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<std::uint64_t>(st.st_size) <= PasZipMaxContainerSize;
  if (good) {
    out.resize(static_cast<std::size_t>(st.st_size));
    std::uint8_t more;
    // All of it, and it must not have grown meanwhile.
    good = ReadFully(fd, out.data(), out.size()) == st.st_size && ReadFully(fd, &more, 1) == 0;
  }
  ::close(fd);
  return good;
}
