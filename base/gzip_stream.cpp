#include "base/gzip_stream.h"

#include <zlib.h>

#include <limits>

namespace {

// A window of 15 bits plus 16 asks zlib for the gzip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;
// zlib counts in 32-bit units.
constexpr size_t kZlibLimit = std::numeric_limits<uInt>::max();

}  // namespace

bool GzipInflateExact(std::string_view packed, size_t size, std::string& out) {
  out.clear();
  if (packed.size() > kZlibLimit || size >= kZlibLimit) return false;
  // One byte more than asked for catches a stream that would give more.
  out.assign(size + 1, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
    out.clear();
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = uInt(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  int status = Z_OK;
  while (status == Z_OK) status = inflate(&stream, Z_NO_FLUSH);  // Z_BUF_ERROR: cut short
  const size_t written = stream.total_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END || written != size) {
    out.clear();
    return false;
  }
  out.resize(size);
  return true;
}

std::string GzipDeflate(std::string_view data) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, uLong(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}
