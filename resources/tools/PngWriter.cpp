// Writes an 8-bit RGBA PNG. The images are a few kilobytes at most, so the
// zlib stream uses stored (uncompressed) deflate blocks: that keeps the tool
// free of a compression library and every decoder reads it.
#include "IndexedImage.h"

#include <algorithm>
#include <array>

namespace icontools {
namespace {

// Table-driven CRC-32 with the reflected polynomial 0xEDB88320, started from all ones and inverted
// at the end, as PNG chunks need; the static table is built once, on first use.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Both sums are reduced modulo 65521 at every byte, so each stays below 16 bits and the result
// packs b above a.
std::uint32_t adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
}

// Writes length, type, data and CRC; the CRC covers the type and data but not the length, which is
// why start is taken only after the length is written.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data)
{
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out, crc32(out.data() + start, out.size() - start));
}

// Splits the data into stored blocks of at most 65535 bytes, each headed by its length and that
// length's one's complement; for example 70000 bytes become blocks of 65535 and 4465 bytes, and
// only the last has BFINAL set.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> out{0x78, 0x01}; // deflate, 32 KiB window, no dictionary
    std::size_t pos = 0;
    // A do-while, so that even empty data still gets one final, empty block.
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - pos, 0xFFFF);
        const bool last = pos + length == raw.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        out.push_back(static_cast<std::uint8_t>(length & 0xFFu));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length & 0xFFu));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFFu));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + length));
        pos += length;
    } while (pos < raw.size());
    // zlib ends with the Adler-32 of the uncompressed data, big-endian.
    putBig32(out, adler32(raw));
    return out;
}

} // namespace

std::vector<std::uint8_t> encodePng(const IndexedImage& image)
{
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<std::uint8_t> header;
    putBig32(header, static_cast<std::uint32_t>(image.width));
    putBig32(header, static_cast<std::uint32_t>(image.height));
    // Colour type 6 with bit depth 8 is RGBA, four bytes per pixel.
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header);

    std::vector<std::uint8_t> raw;
    // Each row starts with its filter byte: a 16 by 16 image gives 16 × (1 + 64) = 1040 bytes,
    // which fits in one stored block.
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0); // filter type None
        for (int x = 0; x < image.width; ++x) {
            const int pixel = image.at(x, y);
            if (pixel == kTransparent) {
                // Transparent pixels become all zero, alpha included; every other pixel is fully
                // opaque.
                raw.insert(raw.end(), {0, 0, 0, 0});
            } else {
                const Rgb& colour = kPalette16[static_cast<std::size_t>(pixel)];
                raw.insert(raw.end(), {colour.r, colour.g, colour.b, 0xFF});
            }
        }
    }
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

} // namespace icontools
