// libFuzzer target for the saved-game container: any file handed to UncompressFile must give
// either the restored bytes with a matching CRC or false with no output file; and every input
// must survive CompressMem then UnCompressMem unchanged.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PasZip.h"

namespace fs = std::filesystem;

namespace {

// Per-process names, so parallel fuzz jobs do not share files; both are removed every run.
fs::path ScratchPath(const char* name) {
  return fs::temp_directory_path() / ("oryn_fuzz_" + std::to_string(getpid()) + "_" + name);
}

void CheckContainer(const uint8_t* data, size_t size) {
  static const fs::path in = ScratchPath("In.Oryn");
  static const fs::path out = ScratchPath("Temp");
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (UncompressFile(in, out, 0, 0)) {
    std::ifstream f(out, std::ios::binary);
    const std::vector<uint8_t> restored{std::istreambuf_iterator<char>(f),
                                        std::istreambuf_iterator<char>()};
    uint32_t stored = 0;
    for (int i = 3; i >= 0; --i) stored = (stored << 8) | data[8 + i];
    const auto n = static_cast<int32_t>(restored.size());
    if (n == 0 || ~UpdateCrc32(0xFFFFFFFFu, restored.data(), n) != stored) abort();
    fs::remove(out);
  } else if (fs::exists(out)) {
    abort();  // a failed restore must leave nothing behind
  }
  fs::remove(in);
}

void CheckRoundTrip(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const auto len = static_cast<int32_t>(size);
  std::vector<uint8_t> packed(PasZipWorstCompressedSize(size));
  const int32_t n = CompressMem(data, packed.data(), len, static_cast<int32_t>(packed.size()));
  if (n <= 0) abort();  // the buffer CompressFile uses must always be enough
  std::vector<uint8_t> unpacked(size);
  if (UnCompressMem(packed.data(), unpacked.data(), n, len) != len ||
      !std::equal(unpacked.begin(), unpacked.end(), data))
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckContainer(data, size);
  CheckRoundTrip(data, size);
  return 0;
}
