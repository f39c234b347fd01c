// Tests of the saved-game container: header layout, CRC-32, round trips, every failure leaving
// no destination, and interoperation with vectors made by Python's zlib (make_vectors.py),
// compared by what each side decompresses.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PasZip.h"
#include "TestPlatform.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

void PutLE64(Bytes& container, uint64_t value) {
  for (int i = 0; i < 8; ++i) container[i] = static_cast<uint8_t>(value >> (8 * i));
}

fs::path VectorPath(const char* name) { return fs::path(ORYN_TEST_DATA_DIR) / "paszip" / name; }

// A private folder per test with the usual source, container and restored-file names.
class PasZipTest : public CoreTest {
 public:
  void SetUp() override {
    CoreTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "oryn_paszip_" + std::string(info->name()) + "_" +
                       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised tests are named Test/Case
    dir = fs::temp_directory_path() / name;
    fs::create_directories(dir);
    src = dir / "Source";
    zip = dir / "Game.Oryn";
    out = dir / "Temp";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
    CoreTest::TearDown();
  }
  // Compresses data and returns the container bytes; the test fails if compression does.
  Bytes Contain(const Bytes& data) {
    WriteBytes(src, data);
    EXPECT_TRUE(CompressFile(src, zip, false));
    return ReadBytes(zip);
  }
  fs::path dir, src, zip, out;
};

using PasZipCrc = CoreTest;

TEST_F(PasZipCrc, TableDrivenCrcMatchesZlib) {
  const std::vector<Bytes> inputs = {Bytes{}, ToBytes("abc"), ToBytes("123456789"),
                                     RandomBytes(256, 1), RandomBytes(5000, 2)};
  for (const Bytes& in : inputs) {
    const auto len = static_cast<int32_t>(in.size());
    const uint32_t expected = static_cast<uint32_t>(crc32(0L, in.data(), static_cast<uInt>(len)));
    EXPECT_EQ(~UpdateCrc32(0xFFFFFFFFu, in.data(), len), expected) << "length " << len;
    // Callers may run the table in pieces: no complement between the pieces.
    const int32_t half = len / 2;
    const uint32_t split =
        UpdateCrc32(UpdateCrc32(0xFFFFFFFFu, in.data(), half), in.data() + half, len - half);
    EXPECT_EQ(~split, expected) << "length " << len;
  }
  EXPECT_EQ(~UpdateCrc32(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>("123456789"), 9),
            0xCBF43926u);
}

// The container's CRC is zlib's for every length and wherever in memory the data starts.
TEST_F(PasZipCrc, ContainerCrcIsZlibsForEveryLengthAndAlignment) {
  const Bytes data = RandomBytes(5000 + 16, 3);
  std::vector<size_t> lengths;
  for (size_t n = 1; n <= 300; ++n) lengths.push_back(n);
  for (size_t n : {1023u, 1024u, 1025u, 4999u, 5000u}) lengths.push_back(n);
  for (size_t offset = 0; offset < 16; ++offset)
    for (size_t n : lengths) {
      const uint8_t* in = data.data() + offset;
      Bytes container;
      ASSERT_TRUE(PackContainer(in, n, container));
      uint32_t stored = 0;
      for (int i = 0; i < 4; ++i) stored |= uint32_t{container[8 + i]} << (8 * i);
      ASSERT_EQ(stored, static_cast<uint32_t>(crc32(0L, in, static_cast<uInt>(n))))
          << "length " << n << " offset " << offset;
      Bytes back;
      ASSERT_TRUE(UnpackContainer(container.data(), container.size(), back));
    }
}

TEST_F(PasZipTest, AbcHeaderAndRoundTrip) {
  const Bytes container = Contain(ToBytes("abc"));
  ASSERT_GT(container.size(), 12u);
  const Bytes header(container.begin(), container.begin() + 12);
  EXPECT_EQ(header, (Bytes{0x03, 0, 0, 0, 0, 0, 0, 0, 0xC2, 0x41, 0x24, 0x35}));
  EXPECT_EQ(PasZipLastError, PasZipErrNone);

  ASSERT_TRUE(UncompressFile(zip, out, 0, 0));
  EXPECT_EQ(ReadBytes(out), ToBytes("abc"));
}

// Incompressible data is the worst case for the output buffer sized from the input.
TEST_F(PasZipTest, RoundTripsIncompressibleAndLargerData) {
  for (const Bytes& data : {RandomBytes(1, 3), RandomBytes(100000, 4), Bytes(300000, 'x')}) {
    Contain(data);
    ASSERT_TRUE(UncompressFile(zip, out, 0, 0)) << "size " << data.size();
    EXPECT_EQ(ReadBytes(out), data) << "size " << data.size();
  }
}

// A restore over a stale file replaces it, and failIfGrow passes when the container shrinks.
TEST_F(PasZipTest, ReplacesExistingFilesAndShrinksWithFailIfGrow) {
  const Bytes text = ReadBytes(VectorPath("save_game.txt"));
  WriteBytes(src, text);
  WriteBytes(zip, RandomBytes(50000, 5));
  ASSERT_TRUE(CompressFile(src, zip, true));
  WriteBytes(out, RandomBytes(50000, 6));
  ASSERT_TRUE(UncompressFile(zip, out, 0, 0));
  EXPECT_EQ(ReadBytes(out), text);
}

// failIfGrow counts the 12 header bytes: the whole container must be smaller than the source.
TEST_F(PasZipTest, FailIfGrowComparesWholeContainerWithSource) {
  bool sawBoth[2] = {false, false};
  for (size_t len = 1; len <= 40; ++len) {
    const Bytes data(len, 'a');
    const size_t containerSize = Contain(data).size();
    const bool shrinks = containerSize < len;
    sawBoth[shrinks] = true;
    EXPECT_EQ(CompressFile(src, zip, true), shrinks) << "length " << len;
    EXPECT_EQ(fs::exists(zip), shrinks) << "length " << len;
  }
  EXPECT_TRUE(sawBoth[0] && sawBoth[1]);
}

TEST_F(PasZipTest, SetsLastWriteTimeAndPermissionsWhenAsked) {
  Contain(ToBytes("abc"));
  const int64_t when = 1700000000;  // 2023-11-14 22:13:20 UTC
  ASSERT_TRUE(UncompressFile(zip, out, 0600, when));
  const auto stamp = std::chrono::file_clock::to_sys(fs::last_write_time(out));
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(stamp.time_since_epoch()).count(),
            when);
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
}

using PasZipMem = CoreTest;

TEST_F(PasZipMem, CompressMemNeedsRoomToSpare) {
  const Bytes text = ToBytes(std::string(2000, 'a') + "the quick brown fox");
  Bytes buf(4096);
  const auto len = static_cast<int32_t>(text.size());
  const int32_t n = CompressMem(text.data(), buf.data(), len, 4096);
  ASSERT_GT(n, 0);
  EXPECT_EQ(CompressMem(text.data(), buf.data(), len, n), 0);  // full to the last byte
  EXPECT_EQ(CompressMem(text.data(), buf.data(), len, n + 1), n);
  EXPECT_EQ(CompressMem(text.data(), buf.data(), len, n / 2), 0);
}

// Every way a compression or a restore can fail: false, and nothing at the destination, not
// even the stale file an earlier run left there (LoadGame tests for it).
struct FailCase {
  const char* name;
  int expectedError;
  std::function<bool(PasZipTest&)> run;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class PasZipFailures : public PasZipTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(PasZipFailures, FailsAndLeavesNoDestination) {
  const FailCase& c = GetParam();
  WriteBytes(zip, ToBytes("stale container"));
  WriteBytes(out, ToBytes("stale restored file"));
  EXPECT_FALSE(c.run(*this));
  EXPECT_EQ(PasZipLastError, c.expectedError);
  EXPECT_FALSE(fs::exists(zip)) << "container left behind";
  EXPECT_FALSE(fs::exists(out)) << "restored file left behind";
}

// Helpers for the cases: compress into zip, then damage it and restore into out.
bool RestoreDamaged(PasZipTest& t, const Bytes& data, const std::function<void(Bytes&)>& damage) {
  Bytes container = t.Contain(data);
  damage(container);
  fs::remove(t.zip);
  const fs::path damaged = t.dir / "Damaged.Oryn";
  WriteBytes(damaged, container);
  return UncompressFile(damaged, t.out, 0, 0);
}

bool CompressInto(PasZipTest& t, const Bytes* data, const fs::path& dst, bool failIfGrow) {
  if (data) WriteBytes(t.src, *data);
  fs::remove(t.out);
  return CompressFile(t.src, dst, failIfGrow);
}

const Bytes kText = ToBytes("Turn 7, gold 120, the city still stands. Turn 7, gold 120!");

INSTANTIATE_TEST_SUITE_P(
    Cases, PasZipFailures,
    ::testing::Values(
        FailCase{"AbcGrowsWithFailIfGrow", PasZipErrDeflate,
                 [](PasZipTest& pz) {
                   Bytes abc = ToBytes("abc");
                   return CompressInto(pz, &abc, pz.zip, true);
                 }},
        FailCase{"EmptySource", PasZipErrEmpty,
                 [](PasZipTest& pz) {
                   Bytes none;
                   return CompressInto(pz, &none, pz.zip, false);
                 }},
        FailCase{"MissingSourceCompress", PasZipErrSource,
                 [](PasZipTest& pz) { return CompressInto(pz, nullptr, pz.zip, false); }},
        FailCase{"MissingSourceRestore", PasZipErrSource,
                 [](PasZipTest& pz) {
                   fs::remove(pz.zip);
                   return UncompressFile(pz.zip, pz.out, 0, 0);
                 }},
        FailCase{"DestinationFolderMissing", PasZipErrDest,
                 [](PasZipTest& pz) {
                   fs::remove(pz.zip);
                   return CompressInto(pz, &kText, pz.dir / "NoSuchFolder" / "Game.Oryn", false);
                 }},
        FailCase{"FlippedPayloadBit", PasZipErrCrc,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText,
                                         [](Bytes& c) { c[12 + (c.size() - 12) / 2] ^= 0x20; });
                 }},
        FailCase{"FlippedCrcBit", PasZipErrCrc,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText, [](Bytes& c) { c[9] ^= 0x01; });
                 }},
        FailCase{"CutShortInsideStream", PasZipErrCrc,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText,
                                         [](Bytes& c) { c.resize(12 + (c.size() - 12) / 2); });
                 }},
        FailCase{"NoPayload", PasZipErrSize,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText, [](Bytes& c) { c.resize(12); });
                 }},
        FailCase{"ShorterThanHeader", PasZipErrEmpty,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText, [](Bytes& c) { c.resize(11); });
                 }},
        FailCase{"ClaimsTwoToThe40", PasZipErrSize,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText,
                                         [](Bytes& c) { PutLE64(c, uint64_t{1} << 40); });
                 }},
        // The payload and CRC are intact: without the ratio limit this would restore.
        FailCase{"ClaimsOver1032TimesPayload", PasZipErrSize,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText,
                                         [](Bytes& c) { PutLE64(c, 1032 * (c.size() - 12) + 1); });
                 }},
        // Incompressible, so 1032 times the payload is far above 64 MiB: only the cap stops it.
        FailCase{"ClaimsOver64MiB", PasZipErrSize,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, RandomBytes(80000, 7),
                                         [](Bytes& c) { PutLE64(c, PasZipMaxSize + 1); });
                 }},
        FailCase{"ClaimsZeroBytes", PasZipErrInflate,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText, [](Bytes& c) { PutLE64(c, 0); });
                 }},
        FailCase{"NotDeflateAtAll", PasZipErrInflate,
                 [](PasZipTest& pz) {
                   return RestoreDamaged(pz, kText, [](Bytes& c) {
                     for (size_t i = 12; i < c.size(); ++i) c[i] = 0xFF;  // reserved block type
                   });
                 }}),
    [](const ::testing::TestParamInfo<FailCase>& c) { return std::string(c.param.name); });

// Sizes a damaged header may still claim: the CRC, not the size, decides.
TEST_F(PasZipTest, ClaimedSizeWithinLimitsStillRestores) {
  const Bytes good = Contain(kText);
  for (uint64_t claim :
       {uint64_t{kText.size()}, uint64_t{kText.size() + 1}, 1032 * (good.size() - 12)}) {
    Bytes container = good;
    PutLE64(container, claim);
    WriteBytes(zip, container);
    ASSERT_TRUE(UncompressFile(zip, out, 0, 0)) << "claim " << claim;
    EXPECT_EQ(ReadBytes(out), kText) << "claim " << claim;
  }
}

// Raw inflate of a container's payload, with nothing of the container code.
Bytes InflatePayload(const Bytes& container) {
  if (container.size() < 12) return {};
  z_stream zs{};
  if (inflateInit2(&zs, -15) != Z_OK) return {};
  Bytes out;
  uint8_t chunk[4096];
  zs.next_in = const_cast<Bytef*>(container.data() + 12);
  zs.avail_in = static_cast<uInt>(container.size() - 12);
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END ? out : Bytes{};
}

// Two zlib builds may write different, equally valid streams with the same
// parameters, so our container and the one make_vectors.py built are compared
// by what they hold: the same header (size and CRC-32 of the text) and a
// payload that inflates to the text on either side.
TEST_F(PasZipTest, CompressFileAgreesWithThePythonContainer) {
  const Bytes text = ReadBytes(VectorPath("save_game.txt"));
  const Bytes python = ReadBytes(VectorPath("save_game_l2.Oryn"));
  ASSERT_GT(python.size(), 12u);
  ASSERT_TRUE(CompressFile(VectorPath("save_game.txt"), zip, false));
  const Bytes ours = ReadBytes(zip);
  ASSERT_GT(ours.size(), 12u);
  EXPECT_EQ(Bytes(ours.begin(), ours.begin() + 12), Bytes(python.begin(), python.begin() + 12));
  EXPECT_EQ(InflatePayload(ours), text);
  EXPECT_EQ(InflatePayload(python), text);
  EXPECT_LT(ours.size(), text.size() / 2) << "the text compresses";
}

TEST_F(PasZipTest, RestoresContainersMadeByPython) {
  const Bytes text = ReadBytes(VectorPath("save_game.txt"));
  ASSERT_EQ(text.size(), 13993u);  // CR LF line ends intact
  for (const char* name : {"save_game_l2.Oryn", "save_game_l9.Oryn"}) {
    ASSERT_TRUE(UncompressFile(VectorPath(name), out, 0, 0)) << name;
    EXPECT_EQ(ReadBytes(out), text) << name;
  }
}

}  // namespace
