// Writes a Windows icon file: an icon directory followed by one DIB per
// image. Each DIB is a BITMAPINFOHEADER with a doubled height (XOR bitmap
// plus AND mask), the 16-entry colour table, the 4-bit XOR bitmap and the
// 1-bit AND mask, both stored bottom-up with rows padded to 4 bytes.
#include "IndexedImage.h"

#include <stdexcept>

namespace icontools {
namespace {

void put8(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
}

void put16(std::vector<std::uint8_t>& out, unsigned value)
{
    put8(out, value);
    put8(out, value >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    put16(out, value & 0xFFFFu);
    put16(out, value >> 16);
}

std::size_t rowStride(int width, int bitsPerPixel)
{
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

std::vector<std::uint8_t> dib(const IndexedImage& image)
{
    const std::size_t xorStride = rowStride(image.width, 4);
    const std::size_t andStride = rowStride(image.width, 1);
    const std::size_t height = static_cast<std::size_t>(image.height);

    std::vector<std::uint8_t> out;
    put32(out, 40);                                     // biSize
    put32(out, static_cast<std::uint32_t>(image.width)); // biWidth
    put32(out, static_cast<std::uint32_t>(image.height) * 2); // biHeight: XOR bitmap and AND mask
    put16(out, 1);                                      // biPlanes
    put16(out, 4);                                      // biBitCount
    put32(out, 0);                                      // biCompression: BI_RGB
    put32(out, static_cast<std::uint32_t>((xorStride + andStride) * height)); // biSizeImage
    put32(out, 0);                                      // biXPelsPerMeter
    put32(out, 0);                                      // biYPelsPerMeter
    put32(out, 0);                                      // biClrUsed: all 16
    put32(out, 0);                                      // biClrImportant
    for (const Rgb& colour : kPalette16) {
        put8(out, colour.b);
        put8(out, colour.g);
        put8(out, colour.r);
        put8(out, 0);
    }

    // A transparent pixel is black in the XOR bitmap and set in the AND
    // mask, so that drawing it leaves the background as it was.
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(xorStride, 0);
        for (int x = 0; x < image.width; ++x) {
            const int pixel = image.at(x, y);
            const unsigned index = pixel == kTransparent ? 0u : static_cast<unsigned>(pixel);
            row[static_cast<std::size_t>(x) / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(andStride, 0);
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == kTransparent)
                row[static_cast<std::size_t>(x) / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> encodeIco(const std::vector<IndexedImage>& images)
{
    if (images.empty() || images.size() > 0xFFFF)
        throw std::runtime_error("an icon holds 1 to 65535 images");

    std::vector<std::vector<std::uint8_t>> dibs;
    for (const IndexedImage& image : images) {
        if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256)
            throw std::runtime_error("icon images are 1 to 256 pixels wide and high");
        dibs.push_back(dib(image));
    }

    std::vector<std::uint8_t> out;
    put16(out, 0);                                     // idReserved
    put16(out, 1);                                     // idType: icon
    put16(out, static_cast<unsigned>(images.size())); // idCount
    std::size_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        put8(out, static_cast<unsigned>(images[i].width) & 0xFFu);  // bWidth: 0 means 256
        put8(out, static_cast<unsigned>(images[i].height) & 0xFFu); // bHeight
        put8(out, 16);                                              // bColorCount
        put8(out, 0);                                               // bReserved
        put16(out, 1);                                              // wPlanes
        put16(out, 4);                                              // wBitCount
        put32(out, static_cast<std::uint32_t>(dibs[i].size()));     // dwBytesInRes
        put32(out, static_cast<std::uint32_t>(offset));             // dwImageOffset
        offset += dibs[i].size();
    }
    for (const auto& data : dibs)
        out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace icontools
