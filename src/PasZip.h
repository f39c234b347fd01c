// PasZip: the compressed container around saved games. A container is a 12-byte header
// (uncompressed size as 64-bit little-endian, then the CRC-32 of the uncompressed bytes)
// followed by a raw deflate stream. Free functions over zlib; no Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// CRC-32 table (reflected polynomial EDB88320), filled by InitCrc32Tab at program start.
extern uint32_t crc32Tab[256];

// Fills crc32Tab. Runs once from a static initialiser in PasZip.cpp; calling it again is harmless.
void InitCrc32Tab();

// Runs the table over inLen bytes starting from aCRC32, without the initial and final
// complements: crc32 = ~UpdateCrc32(0xFFFFFFFF, buf, len) equals zlib's crc32.
uint32_t UpdateCrc32(uint32_t aCRC32, const uint8_t* inBuf, int32_t inLen);

// Raw deflate (zlib level 2, window bits -15, memory level 8, default strategy) of srcLen
// bytes into dst of dstLen bytes. Bytes written, or 0 when the stream did not fit with room
// to spare (a completely full buffer counts as not fitting) or the arguments are bad.
int32_t CompressMem(const uint8_t* src, uint8_t* dst, int32_t srcLen, int32_t dstLen);

// Raw inflate (32 KB window) of srcLen bytes into dst of dstLen bytes in one call. Bytes
// produced when the inflater stops normally (stream end, input used up, or dst full);
// 0 on any error. A truncated stream yields what it produced; the caller's CRC rejects it.
int32_t UnCompressMem(const uint8_t* src, uint8_t* dst, int32_t srcLen, int32_t dstLen);

// Compresses srcFile into a new container dstFile (replacing any file of that name). With
// failIfGrow the container must be smaller than the source. False on failure, and then
// dstFile no longer exists; PasZipLastError tells which step failed.
bool CompressFile(const std::filesystem::path& srcFile, const std::filesystem::path& dstFile,
                  bool failIfGrow);

// Restores dstFile from the container srcFile. attr, when non-zero, is applied to dstFile as
// POSIX permission bits (attr & 07777, replacing the old ones; e.g. 0644). lastWriteTime, when
// non-zero, becomes dstFile's last-write time, in seconds since the Unix epoch (UTC). The game
// passes 0 for both. False on failure, and then dstFile no longer exists (callers test for the
// file); PasZipLastError tells which step failed.
bool UncompressFile(const std::filesystem::path& srcFile, const std::filesystem::path& dstFile,
                    uint32_t attr, int64_t lastWriteTime);

// Builds a whole container in memory from len bytes, exactly as CompressFile writes it (without
// failIfGrow). False, and container empty, when the data is empty, too large or does not deflate.
bool PackContainer(const uint8_t* data, size_t len, std::vector<uint8_t>& container);

// Restores the bytes of a whole container held in memory, more strictly than UncompressFile:
// the stored size must equal the restored size, the deflate stream must end exactly at the end
// of the container, and the CRC-32 must match. Every container PackContainer or CompressFile
// writes passes; a damaged or cut one fails, and out is then empty. (A damaged stream can still
// restore the very same bytes, e.g. a match copying a repeating run from further back: that
// container is as good as the original.)
bool UnpackContainer(const uint8_t* data, size_t len, std::vector<uint8_t>& out);

// The last-error code of the latest CompressFile or UncompressFile call: 0 after success,
// otherwise one of the codes below.
extern int PasZipLastError;

constexpr int PasZipErrNone = 0;
constexpr int PasZipErrSource = 1;   // source missing, not a regular file, or unreadable
constexpr int PasZipErrDest = 2;     // destination cannot be written, timed or given its attr
constexpr int PasZipErrEmpty = 3;    // empty source, or a container shorter than its header
constexpr int PasZipErrSize = 4;     // source or claimed size too large, or implausible
constexpr int PasZipErrAccess = 5;   // unexpected exception (e.g. out of memory): access denied
constexpr int PasZipErrDeflate = 6;  // deflate failed, did not fit, or grew with failIfGrow
constexpr int PasZipErrInflate = 7;  // the payload does not inflate to any bytes
constexpr int PasZipErrCrc = 8;      // inflated bytes do not match the stored CRC-32

// Largest uncompressed size either direction accepts (64 MiB); saved games are a few tens of KB.
constexpr uint64_t PasZipMaxSize = uint64_t{64} << 20;

// Deflate cannot expand its input by more than this factor (a 258-byte match in 2 bits).
constexpr uint64_t PasZipMaxRatio = 1032;

// Bytes of the container's header in front of the deflate stream.
constexpr uint64_t PasZipHeaderSize = 12;

// Room the deflate stream of n bytes may need: deflate's worst case (stored blocks, five
// bytes per 64 KB) stays well inside it. The container is packed into this much room.
constexpr uint64_t PasZipWorstCompressedSize(uint64_t n) { return n * 11 / 10 + 12; }

// The longest container there can be; readers refuse anything longer.
constexpr uint64_t PasZipMaxContainerSize =
    PasZipHeaderSize + PasZipWorstCompressedSize(PasZipMaxSize);
