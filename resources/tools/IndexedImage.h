// A picture in the standard 16-colour Windows palette with transparency,
// as the icon tools read it from XPM and write it as ICO and PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace icontools {

struct Rgb {
    std::uint8_t r, g, b;
};

// The palette of 4-bit Windows bitmaps, in the order their colour tables use.
inline constexpr std::array<Rgb, 16> kPalette16{{
    {0x00, 0x00, 0x00}, // black
    {0x80, 0x00, 0x00}, // maroon
    {0x00, 0x80, 0x00}, // green
    {0x80, 0x80, 0x00}, // olive
    {0x00, 0x00, 0x80}, // navy
    {0x80, 0x00, 0x80}, // purple
    {0x00, 0x80, 0x80}, // teal
    {0xC0, 0xC0, 0xC0}, // silver
    {0x80, 0x80, 0x80}, // grey
    {0xFF, 0x00, 0x00}, // red
    {0x00, 0xFF, 0x00}, // lime
    {0xFF, 0xFF, 0x00}, // yellow
    {0x00, 0x00, 0xFF}, // blue
    {0xFF, 0x00, 0xFF}, // fuchsia
    {0x00, 0xFF, 0xFF}, // aqua
    {0xFF, 0xFF, 0xFF}, // white
}};

// Pixel value of a transparent pixel; every other value is a palette index.
inline constexpr int kTransparent = -1;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<int> pixels; // row by row from the top, width * height values

    int at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                      + static_cast<std::size_t>(x)];
    }
};

// Parses an XPM picture whose colours are all "None" or a colour of
// kPalette16 written as #RRGGBB. Throws std::runtime_error naming the fault.
IndexedImage readXpm(const std::string& text);

// A Windows icon file holding the images in the given order, each as a
// 4-bit DIB with the palette above and a 1-bit transparency mask.
std::vector<std::uint8_t> encodeIco(const std::vector<IndexedImage>& images);

// A PNG file of the image, 8 bits per channel RGBA.
std::vector<std::uint8_t> encodePng(const IndexedImage& image);

} // namespace icontools
