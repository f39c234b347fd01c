// PasZip: compresses a file into the saved-game container and restores it. The container
// is a 12-byte header (size, CRC-32) and a raw deflate stream; see PasZip.h for the layout
// and the last-error codes.
#define ZLIB_CONST
#include "PasZip.h"

#include <zlib.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

uint32_t crc32Tab[256];
int PasZipLastError = PasZipErrNone;

void InitCrc32Tab() {
  for (uint32_t k = 0; k < 256; ++k) {
    uint32_t c = k;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    crc32Tab[k] = c;
  }
}

// The table is ready before main() runs, so no caller has to remember to fill it.
[[maybe_unused]] static const bool crc32TabReady = (InitCrc32Tab(), true);

uint32_t UpdateCrc32(uint32_t aCRC32, const uint8_t* inBuf, int32_t inLen) {
  for (int32_t i = 0; i < inLen; ++i) aCRC32 = crc32Tab[(aCRC32 ^ inBuf[i]) & 0xFF] ^ (aCRC32 >> 8);
  return aCRC32;
}

int32_t CompressMem(const uint8_t* src, uint8_t* dst, int32_t srcLen, int32_t dstLen) {
  if (srcLen < 0 || dstLen <= 0 || dst == nullptr || (src == nullptr && srcLen > 0)) return 0;
  z_stream zs{};
  if (deflateInit2(&zs, 2, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return 0;
  zs.next_in = src;
  zs.avail_in = static_cast<uInt>(srcLen);
  zs.next_out = dst;
  zs.avail_out = static_cast<uInt>(dstLen);
  const int rc = deflate(&zs, Z_FINISH);
  // A buffer filled to the last byte may have cut the stream short, so it counts as failure.
  const int32_t n =
      (rc == Z_STREAM_END && zs.avail_out > 0) ? static_cast<int32_t>(zs.total_out) : 0;
  deflateEnd(&zs);
  return n;
}

int32_t UnCompressMem(const uint8_t* src, uint8_t* dst, int32_t srcLen, int32_t dstLen) {
  if (srcLen <= 0 || dstLen <= 0 || src == nullptr || dst == nullptr) return 0;
  z_stream zs{};
  if (inflateInit2(&zs, -15) != Z_OK) return 0;
  zs.next_in = src;
  zs.avail_in = static_cast<uInt>(srcLen);
  zs.next_out = dst;
  zs.avail_out = static_cast<uInt>(dstLen);
  const int rc = inflate(&zs, Z_NO_FLUSH);
  // Z_OK means the input ran out or dst filled up without an error: keep what was produced.
  const int32_t n = (rc == Z_STREAM_END || rc == Z_OK) ? static_cast<int32_t>(zs.total_out) : 0;
  inflateEnd(&zs);
  return n;
}

namespace {

// The container's checksum, zlib's own: the same value as ~UpdateCrc32(0xFFFFFFFF, buf, len).
uint32_t Crc32Of(const uint8_t* buf, int32_t len) {
  return static_cast<uint32_t>(crc32(0UL, buf, static_cast<uInt>(len)));
}

void PutLE(uint8_t* at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t GetLE(const uint8_t* at, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// Reads a whole regular file of at most maxSize bytes. Returns 0 or the error code.
int ReadWholeFile(const fs::path& path, uint64_t maxSize, std::vector<uint8_t>& out) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return PasZipErrSource;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return PasZipErrSource;
  const std::streamoff size = in.tellg();
  if (size < 0) return PasZipErrSource;
  if (static_cast<uint64_t>(size) > maxSize) return PasZipErrSize;
  out.resize(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(out.data()), size)) return PasZipErrSource;
  return PasZipErrNone;
}

int WriteWholeFile(const fs::path& path, const uint8_t* data, size_t len) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return PasZipErrDest;
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(len));
  out.close();
  return out ? PasZipErrNone : PasZipErrDest;
}

// Callers (LoadGame) test for the destination to learn whether a restore worked, so a failure
// must also remove a file left there by an earlier run. Never removes a directory.
void RemoveDestination(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(path, ec))) fs::remove(path, ec);
}

// Runs one operation step; on any failure or exception removes dstFile and records the code.
template <typename Body>
bool RunGuarded(const fs::path& dstFile, Body body) {
  int code;
  try {
    code = body();
  } catch (...) {
    code = PasZipErrAccess;
  }
  PasZipLastError = code;
  if (code != PasZipErrNone) RemoveDestination(dstFile);
  return code == PasZipErrNone;
}

}  // namespace

namespace {

// Deflates s bytes into a whole container in buf (header and stream, cut to size). Returns 0 or
// the error code.
int Pack(const uint8_t* src, int32_t s, bool failIfGrow, std::vector<uint8_t>& buf) {
  const auto room = static_cast<int32_t>(PasZipWorstCompressedSize(static_cast<uint64_t>(s)));
  buf.assign(static_cast<size_t>(room) + 12, 0);
  PutLE(buf.data(), static_cast<uint64_t>(s), 8);
  const int32_t n = CompressMem(src, buf.data() + 12, s, room);
  if (n <= 0 || (failIfGrow && int64_t{n} + 12 >= s)) return PasZipErrDeflate;
  PutLE(buf.data() + 8, Crc32Of(src, s), 4);
  buf.resize(static_cast<size_t>(n) + 12);
  return PasZipErrNone;
}

}  // namespace

bool PackContainer(const uint8_t* data, size_t len, std::vector<uint8_t>& container) {
  container.clear();
  if (data == nullptr || len == 0 || len > PasZipMaxSize) return false;
  try {
    if (Pack(data, static_cast<int32_t>(len), false, container) == PasZipErrNone) return true;
  } catch (...) {  // out of memory
  }
  container.clear();
  return false;
}

bool UnpackContainer(const uint8_t* data, size_t len, std::vector<uint8_t>& out) {
  out.clear();
  if (data == nullptr || len <= 12 || len > PasZipMaxContainerSize) return false;
  const uint64_t stored = GetLE(data, 8);
  const uint64_t payload = len - 12;
  if (stored == 0 || stored > PasZipMaxSize || stored > payload * PasZipMaxRatio) return false;
  try {
    out.resize(static_cast<size_t>(stored));
  } catch (...) {
    return false;
  }
  z_stream zs{};
  if (inflateInit2(&zs, -15) != Z_OK) {
    out.clear();
    return false;
  }
  zs.next_in = data + 12;
  zs.avail_in = static_cast<uInt>(payload);
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(stored);
  bool good = inflate(&zs, Z_FINISH) == Z_STREAM_END;
  good = good && zs.avail_in == 0 && zs.total_out == stored &&
         Crc32Of(out.data(), static_cast<int32_t>(stored)) ==
             static_cast<uint32_t>(GetLE(data + 8, 4));
  inflateEnd(&zs);
  if (!good) out.clear();
  return good;
}

bool CompressFile(const fs::path& srcFile, const fs::path& dstFile, bool failIfGrow) {
  return RunGuarded(dstFile, [&]() -> int {
    std::vector<uint8_t> src;
    // Nothing larger than UncompressFile accepts: a save that cannot be loaded is no save.
    if (const int rc = ReadWholeFile(srcFile, PasZipMaxSize, src); rc != PasZipErrNone) return rc;
    if (src.empty()) return PasZipErrEmpty;
    std::vector<uint8_t> buf;
    if (const int rc = Pack(src.data(), static_cast<int32_t>(src.size()), failIfGrow, buf);
        rc != PasZipErrNone)
      return rc;
    return WriteWholeFile(dstFile, buf.data(), buf.size());
  });
}

bool UncompressFile(const fs::path& srcFile, const fs::path& dstFile, uint32_t attr,
                    int64_t lastWriteTime) {
  return RunGuarded(dstFile, [&]() -> int {
    std::vector<uint8_t> src;
    // No container CompressFile writes is longer than this; refuse to read bigger files.
    if (const int rc = ReadWholeFile(srcFile, PasZipMaxContainerSize, src); rc != PasZipErrNone)
      return rc;
    if (src.size() < 12) return PasZipErrEmpty;
    const uint64_t payload = src.size() - 12;
    // The stored size is not trusted for the allocation: a forged or damaged header could
    // ask for terabytes. Deflate cannot expand more than 1032-fold, and saves are small.
    const uint64_t stored = GetLE(src.data(), 8);
    if (stored > PasZipMaxSize || stored > payload * PasZipMaxRatio) return PasZipErrSize;
    std::vector<uint8_t> out(static_cast<size_t>(stored));
    const int32_t n = UnCompressMem(src.data() + 12, out.data(), static_cast<int32_t>(payload),
                                    static_cast<int32_t>(stored));
    if (n <= 0) return PasZipErrInflate;
    // The stored size is not compared with n; the checksum decides.
    if (Crc32Of(out.data(), n) != static_cast<uint32_t>(GetLE(src.data() + 8, 4)))
      return PasZipErrCrc;
    if (const int rc = WriteWholeFile(dstFile, out.data(), static_cast<size_t>(n));
        rc != PasZipErrNone)
      return rc;
    std::error_code ec;
    if (lastWriteTime != 0) {
      const std::chrono::sys_seconds when{std::chrono::seconds{lastWriteTime}};
      fs::last_write_time(dstFile, std::chrono::file_clock::from_sys(when), ec);
      if (ec) return PasZipErrDest;
    }
    if (attr != 0) {
      fs::permissions(dstFile, static_cast<fs::perms>(attr & 07777), fs::perm_options::replace, ec);
      if (ec) return PasZipErrDest;
    }
    return PasZipErrNone;
  });
}
