/*
 * Stores baked navmesh tiles as one binary file per key and reads them back. WriteNavCache
 * serializes the data, appends a checksum and moves the finished file into place; ReadNavCache
 * tests size and checksum before ParseBody goes through the fields. Writer and ParseBody exchange
 * raw native bytes without field tags, so both sides must keep the same order and types, and a
 * layout change needs a new kFormatVersion.
 */
#include "engine/nav/NavCache.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'H', 'T', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr std::uint32_t kFormatVersion = 1;
// Caps how much memory a read allocates for the file.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

// FNV-1a, meant to notice accidental damage.
std::uint64_t Checksum(const unsigned char* p, std::size_t n) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Appends the bytes of a value as they lie in memory. An array such as kMagic goes in whole, since
// T is deduced as the array type.
class Writer {
 public:
  template <class T>
  void Put(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    bytes.insert(bytes.end(), b, b + sizeof(T));
  }
  void Put(const unsigned char* p, std::size_t n) { bytes.insert(bytes.end(), p, p + n); }
  std::vector<unsigned char> bytes;
};

// Reads from a buffer it does not own, which must outlive it. at_ stays at or below n_, so the
// subtraction in the checks cannot wrap; a failed Get leaves the position alone.
class Reader {
 public:
  Reader(const unsigned char* p, std::size_t n) : p_(p), n_(n) {}
  template <class T>
  bool Get(T& v) {
    if (n_ - at_ < sizeof(T)) return false;
    std::memcpy(&v, p_ + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  bool Get(std::vector<unsigned char>& out, std::size_t n) {
    // Checked before the copy, so a damaged size fails without a large allocation.
    if (n_ - at_ < n) return false;
    out.assign(p_ + at_, p_ + at_ + n);
    at_ += n;
    return true;
  }
  std::size_t left() const { return n_ - at_; }

 private:
  const unsigned char* p_;
  std::size_t n_;
  std::size_t at_ = 0;
};

// Fills a local object and moves it to out at the very end, so a failure leaves the caller's data
// untouched.
bool ParseBody(Reader& r, std::uint64_t key, NavBakedData& out) {
  char magic[8];
  std::uint32_t version = 0;
  std::uint64_t fileKey = 0;
  if (!r.Get(magic) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0) return false;
  if (!r.Get(version) || version != kFormatVersion) return false;
  if (!r.Get(fileKey) || fileKey != key) return false;
  NavBakedData d;
  for (float& o : d.origin)
    if (!r.Get(o) || !std::isfinite(o)) return false;
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!r.Get(d.tileWidth) || !r.Get(d.tileHeight) || !(d.tileWidth > 0) || !(d.tileHeight > 0)) return false;
  if (!r.Get(d.maxTiles) || !r.Get(d.maxPolys)) return false;
  if (d.maxTiles < 1 || d.maxTiles > (1 << 14) || d.maxPolys < 1 || d.maxPolys > (1 << 22)) return false;
  std::uint32_t count = 0;
  // Limits the count before resize allocates that many tiles.
  if (!r.Get(count) || count > static_cast<std::uint32_t>(d.maxTiles)) return false;
  d.tiles.resize(count);
  for (auto& t : d.tiles) {
    std::uint32_t size = 0;
    if (!r.Get(t.x) || !r.Get(t.y) || !r.Get(size) || !r.Get(t.data, size)) return false;
    if (!NavTileDataLooksSound(t.data.data(), t.data.size())) return false;
  }
  // Leftover bytes mean the file does not match this layout.
  if (r.left() != 0) return false;
  out = std::move(d);
  return true;
}

}  // namespace

std::string NavCachePath(const std::string& dataDir, std::uint64_t key) {
  char name[32];
  // Zero-padded to 16 hex digits: key 255 gives 00000000000000ff.navmesh. With the terminator that
  // is 25 characters, so the buffer suffices.
  std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(key));
  return (fs::path(dataDir) / "navmesh" / name).string();
}

// Corrupt also covers an unreadable file, another format version and a key that differs from the
// requested one.
NavCacheRead ReadNavCache(const std::string& path, std::uint64_t key, NavBakedData& out) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return NavCacheRead::Missing;
  const std::uintmax_t size = fs::file_size(path, ec);
  // The lower limit keeps the body size below from wrapping.
  if (ec || size > kMaxFileBytes || size < sizeof(std::uint64_t)) return NavCacheRead::Corrupt;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return NavCacheRead::Corrupt;

  const std::size_t body = bytes.size() - sizeof(std::uint64_t);
  std::uint64_t stored = 0;
  std::memcpy(&stored, bytes.data() + body, sizeof(stored));
  if (stored != Checksum(bytes.data(), body)) return NavCacheRead::Corrupt;
  Reader r(bytes.data(), body);
  return ParseBody(r, key, out) ? NavCacheRead::Ok : NavCacheRead::Corrupt;
}

bool WriteNavCache(const std::string& path, std::uint64_t key, const NavBakedData& d, std::string& error) {
  Writer w;
  w.Put(kMagic);
  w.Put(kFormatVersion);
  w.Put(key);
  for (float o : d.origin) w.Put(o);
  w.Put(d.tileWidth);
  w.Put(d.tileHeight);
  w.Put(d.maxTiles);
  w.Put(d.maxPolys);
  w.Put(static_cast<std::uint32_t>(d.tiles.size()));
  for (auto& t : d.tiles) {
    w.Put(t.x);
    w.Put(t.y);
    w.Put(static_cast<std::uint32_t>(t.data.size()));
    w.Put(t.data.data(), t.data.size());
  }
  // Computed over all bytes so far before its own are appended, which is the range the reader
  // checks.
  w.Put(Checksum(w.bytes.data(), w.bytes.size()));

  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(w.bytes.data()), static_cast<std::streamsize>(w.bytes.size())) ||
        !out.flush()) {
      error = "write failed";
      // Closed before removal, since Windows does not normally delete a file that is still open.
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  // The scope above has closed the stream by now, so the rename acts on a finished file.
  fs::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
