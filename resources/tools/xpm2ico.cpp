// Build-time converter from the icon's XPM sources to the files the
// platforms want: a Windows .ico with every size, and a PNG per size for the
// freedesktop icon theme.
//
//   xpm2ico ico OUTPUT.ico INPUT.xpm...
//   xpm2ico png OUTPUT.png INPUT.xpm
#include "IndexedImage.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw std::runtime_error(path + ": read error");
    return text.str();
}

icontools::IndexedImage readPicture(const std::string& path)
{
    try {
        return icontools::readXpm(readFile(path));
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        if (message.rfind(path + ":", 0) == 0)
            throw;
        throw std::runtime_error(path + ": " + message);
    }
}

// Writes beside the target and renames, so that a failed run never leaves
// a half-written file that the build would take as up to date.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& data)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw std::runtime_error(path + ": cannot write");
        }
    }
    std::filesystem::rename(temporary, path);
}

int usage()
{
    std::cerr << "usage: xpm2ico ico OUTPUT.ico INPUT.xpm...\n"
                 "       xpm2ico png OUTPUT.png INPUT.xpm\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return usage();
    const std::string mode = argv[1];
    const std::string output = argv[2];
    try {
        if (mode == "ico") {
            std::vector<icontools::IndexedImage> images;
            for (int i = 3; i < argc; ++i)
                images.push_back(readPicture(argv[i]));
            writeFile(output, icontools::encodeIco(images));
        } else if (mode == "png" && argc == 4) {
            writeFile(output, icontools::encodePng(readPicture(argv[3])));
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "xpm2ico: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
