// The Windows resources as a resource compiler builds them from
// brevanta.rc: the .res file is parsed here field by field, the way the
// linker and Windows' version and icon APIs read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// These are the Windows resource type numbers for icon, icon group and version, and the language
// id for US English, as stored in each .res header.
constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kUsEnglish = 0x0409;

// The whole file is read as raw bytes, and a file that cannot be opened throws.
Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bounds-checked little-endian reads.
class Reader {
public:
    // A Reader holds a pointer to the bytes and a window [begin, end), so the bytes must outlive
    // it. A window that reaches past the data throws here rather than on a later read.
    Reader(const Bytes& bytes, std::size_t begin, std::size_t end) : bytes_(&bytes), pos_(begin), end_(end)
    {
        if (end > bytes.size() || begin > end) throw std::runtime_error("range outside the data");
    }

    // Bytes are gathered from the highest address down, which makes the result little-endian. For
    // example, bytes 0x34 0x12 with size 2 give 0x1234. Size can be at most 4 to fit the result.
    std::uint32_t read(int size)
    {
        need(static_cast<std::size_t>(size));
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | (*bytes_)[pos_ + static_cast<std::size_t>(i)];
        pos_ += static_cast<std::size_t>(size);
        return value;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(read(2)); }
    std::uint32_t u32() { return read(4); }

    // UTF-16 units are read up to a NUL, and the NUL is consumed. A string without one throws once
    // the window ends.
    std::u16string string()
    {
        std::u16string s;
        for (char16_t c; (c = static_cast<char16_t>(u16())) != 0;) s += c;
        return s;
    }

    Bytes take(std::size_t size)
    {
        need(size);
        Bytes out(bytes_->begin() + static_cast<std::ptrdiff_t>(pos_),
                  bytes_->begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
        return out;
    }

    // Skips the padding up to the next multiple of 4 counted from `origin`;
    // the padding after the last item of a block may be left out.
    void align(std::size_t origin)
    {
        // Here (pos - origin) 6 gives (4 - 2) % 4 = 2, and 8 gives 0. Clamping to end_ lets a
        // block's last item omit its padding without throwing.
        const std::size_t padding = (4 - (pos_ - origin) % 4) % 4;
        pos_ = std::min(pos_ + padding, end_);
    }

    // Skipping goes through take, so it gets the same bound check.
    void skip(std::size_t size) { take(size); }

    std::size_t pos() const { return pos_; }
    std::size_t end() const { return end_; }

private:
    void need(std::size_t size) const
    {
        // Comparing against end_ - pos_ cannot wrap for a huge size, and pos_ never passes end_
        // because every advance is checked or clamped.
        if (size > end_ - pos_) throw std::runtime_error("data ends early at byte " + std::to_string(pos_));
    }

    // A pointer rather than a reference keeps Reader assignable, which parseRes needs when it
    // replaces fields with text.
    const Bytes* bytes_;
    std::size_t pos_;
    std::size_t end_;
};

// A resource type or name: a number or a string.
using Id = std::variant<std::uint16_t, std::u16string>;

struct Resource {
    Id type;
    Id name;
    std::uint16_t language = 0;
    Bytes data;
};

// Each entry is DataSize and HeaderSize, the type and name, padding, DataVersion, MemoryFlags,
// LanguageId, Version and Characteristics, then the data. Entries start on 4-byte boundaries.
std::vector<Resource> parseRes(const Bytes& file)
{
    std::vector<Resource> resources;
    std::size_t pos = 0;
    while (pos < file.size()) {
        Reader header(file, pos, file.size());
        const std::uint32_t dataSize = header.u32();
        const std::uint32_t headerSize = header.u32();
        // 32 is the smallest header: 4 + 4 for the two sizes, 4 + 4 for two numeric ids, and 16
        // for the fixed fields after them.
        if (headerSize < 32 || pos + headerSize + dataSize > file.size())
            throw std::runtime_error("resource header at byte " + std::to_string(pos) + " is out of bounds");
        Reader fields(file, pos + 8, pos + headerSize);
        Resource resource;
        // An id is either 0xFFFF followed by a number, or a NUL-terminated UTF-16 string starting
        // at the same place. For a string, a new Reader restarts at `at`, so the unit already read
        // counts as the string's first character. The string Reader then takes fields' place.
        for (Id* id : {&resource.type, &resource.name}) {
            const std::size_t at = fields.pos();
            if (fields.u16() == 0xFFFF) {
                *id = fields.u16();
            } else {
                Reader text(file, at, pos + headerSize);
                *id = text.string();
                fields = text;
            }
        }
        // The padding is counted from the entry's start, where the header begins.
        fields.align(pos);
        fields.u32(); // data version
        fields.u16(); // memory flags
        resource.language = fields.u16();
        fields.u32(); // version
        fields.u32(); // characteristics
        // The fields must end exactly at HeaderSize, which catches ids whose length disagrees with
        // the declared header.
        if (fields.pos() != pos + headerSize)
            throw std::runtime_error("resource header at byte " + std::to_string(pos) + " has a wrong size");
        resource.data = Reader(file, pos + headerSize, file.size()).take(dataSize);
        // The file starts with an empty entry that only marks it as 32-bit.
        if (!(dataSize == 0 && resource.type == Id(std::uint16_t(0)))) resources.push_back(std::move(resource));
        // The next entry starts at the next multiple of 4. For example, pos 0 with a 32-byte
        // header and 10 bytes of data gives 42, which rounds up to 44.
        pos = (pos + headerSize + dataSize + 3) / 4 * 4;
    }
    return resources;
}

// One node of a VERSIONINFO tree.
struct VersionNode {
    std::u16string key;
    // The type decides how valueLength is counted, which parseNode uses to size value.
    std::uint16_t type = 0; // 1 text, 0 binary
    std::uint16_t valueLength = 0;
    Bytes value;
    std::vector<VersionNode> children;

    // The method returns nullptr when no child has the key, and throws when two do, so a test
    // never silently picks one of them.
    const VersionNode* child(const std::u16string& name) const
    {
        const VersionNode* found = nullptr;
        for (const VersionNode& c : children) {
            if (c.key == name) {
                if (found) throw std::runtime_error("two children with the same key");
                found = &c;
            }
        }
        return found;
    }

    // A text value without its terminating NUL.
    std::u16string text() const
    {
        // The value is read as UTF-16 units, so a value with an odd byte count throws on its last
        // unit.
        if (type != 1) throw std::runtime_error("not a text value");
        Reader in(value, 0, value.size());
        std::u16string s;
        while (in.pos() < in.end()) s += static_cast<char16_t>(in.u16());
        if (!s.empty() && s.back() == u'\0') s.pop_back();
        return s;
    }
};

// Parses the node at `start`; its wLength must keep it within `limit`.
VersionNode parseNode(const Bytes& data, std::size_t start, std::size_t limit)
{
    // wLength comes first, and it must be at least 6 to cover wLength, wValueLength and wType.
    const std::uint16_t length = static_cast<std::uint16_t>(Reader(data, start, limit).u16());
    if (length < 6 || start + length > limit)
        throw std::runtime_error("version node at byte " + std::to_string(start) + " has a bad length");
    // The node's Reader spans exactly wLength bytes, so its key, value and children cannot run
    // past it.
    Reader node(data, start + 2, start + length);
    VersionNode result;
    result.valueLength = node.u16();
    result.type = node.u16();
    result.key = node.string();
    node.align(start);
    // Text values count UTF-16 characters, binary values bytes.
    result.value = node.take(result.type == 1 ? 2u * result.valueLength : result.valueLength);
    node.align(start);
    while (node.pos() < node.end()) {
        const std::size_t childStart = node.pos();
        // Each child is limited to its parent's remaining bytes. The parent then skips the child
        // by the child's own wLength, and skip throws if that length overruns.
        result.children.push_back(parseNode(data, childStart, node.end()));
        node.skip(Reader(data, childStart, node.end()).u16());
        node.align(start);
    }
    return result;
}

std::string narrow(const std::u16string& s)
{
    std::string out;
    // Anything outside ASCII becomes '?', which is enough for comparing the ASCII keys and texts
    // expected here.
    for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

class CompiledResources : public ::testing::Test {
protected:
    // The .res file at BREVANTA_RES is parsed once for the whole suite, and every test reads the
    // shared resources_.
    static void SetUpTestSuite() { resources_ = parseRes(readFile(BREVANTA_RES)); }

    // The one resource of that type and name, which must be US English.
    static const Resource& find(std::uint16_t type, const Id& name)
    {
        const Resource* found = nullptr;
        for (const Resource& r : resources_) {
            if (r.type == Id(type) && r.name == name) {
                if (found) throw std::runtime_error("resource defined twice");
                found = &r;
            }
        }
        if (!found) throw std::runtime_error("resource of type " + std::to_string(type) + " not found");
        // A wrong language is reported but does not stop the test, since the resource is still
        // usable.
        EXPECT_EQ(found->language, kUsEnglish);
        return *found;
    }

    static VersionNode versionInfo()
    {
        // The version resource is looked up by type 16 and the numeric name 1.
        const Resource& version = find(kRtVersion, std::uint16_t(1));
        VersionNode root = parseNode(version.data, 0, version.data.size());
        EXPECT_EQ(narrow(root.key), "VS_VERSION_INFO");
        return root;
    }

    static std::vector<Resource> resources_;
};

std::vector<Resource> CompiledResources::resources_;

TEST_F(CompiledResources, FixedVersionIs1000ForA32BitWindowsApplication)
{
    const VersionNode root = versionInfo();
    ASSERT_EQ(root.type, 0);
    // 52 bytes are the thirteen 32-bit fields read below.
    ASSERT_EQ(root.valueLength, 52); // VS_FIXEDFILEINFO
    Reader fixed(root.value, 0, root.value.size());
    EXPECT_EQ(fixed.u32(), 0xFEEF04BDu); // signature
    EXPECT_EQ(fixed.u32(), 0x00010000u); // structure version
    // The high word is the major version and the low word the minor, so 0x00010000 reads as 1.0.
    EXPECT_EQ(fixed.u32(), 0x00010000u); // file version 1.0
    EXPECT_EQ(fixed.u32(), 0x00000000u); //              .0.0
    EXPECT_EQ(fixed.u32(), 0x00010000u); // product version 1.0
    EXPECT_EQ(fixed.u32(), 0x00000000u); //                 .0.0
    // 0x3F covers the six flag bits that the next field may set.
    EXPECT_EQ(fixed.u32(), 0x0000003Fu); // flags mask
    EXPECT_EQ(fixed.u32(), 0x00000000u); // flags: no debug, pre-release, patched, private or special build
    EXPECT_EQ(fixed.u32(), 0x00000004u); // VOS__WINDOWS32
    EXPECT_EQ(fixed.u32(), 0x00000001u); // VFT_APP
    EXPECT_EQ(fixed.u32(), 0x00000000u); // subtype
    EXPECT_EQ(fixed.u32(), 0x00000000u); // date
    EXPECT_EQ(fixed.u32(), 0x00000000u);
}

TEST_F(CompiledResources, StringTableIsUsEnglishCodePage1252WithTheProgramTexts)
{
    const VersionNode root = versionInfo();
    const VersionNode* info = root.child(u"StringFileInfo");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->children.size(), 1u);
    const VersionNode& table = info->children.front();
    // 0409 is US English, and 04E4 hexadecimal is 1252 (4 × 256 + 228).
    EXPECT_EQ(narrow(table.key), "040904E4");

    std::map<std::string, std::string> strings;
    for (const VersionNode& entry : table.children) {
        EXPECT_EQ(entry.type, 1) << narrow(entry.key);
        // A false result from emplace means a key appeared twice.
        EXPECT_TRUE(strings.emplace(narrow(entry.key), narrow(entry.text())).second) << narrow(entry.key);
    }
    const std::map<std::string, std::string> expected{
        {"FileDescription", "Brevanta"}, {"FileVersion", "1.0.0.0"}, {"LegalTrademarks", ""},
        {"ProductName", "Brevanta"},     {"ProductVersion", "1.0"},  {"Comments", "For Advanced Algebra class"},
    };
    // Comparing whole maps catches missing and extra strings as well as wrong values.
    EXPECT_EQ(strings, expected);
}

TEST_F(CompiledResources, TranslationIsUsEnglishCodePage1252)
{
    const VersionNode root = versionInfo();
    const VersionNode* info = root.child(u"VarFileInfo");
    ASSERT_NE(info, nullptr);
    const VersionNode* translation = info->child(u"Translation");
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation->type, 0);
    ASSERT_EQ(translation->value.size(), 4u);
    Reader value(translation->value, 0, 4);
    // Translation holds one pair: the language, then the code page.
    EXPECT_EQ(value.u16(), 0x0409);
    EXPECT_EQ(value.u16(), 1252);
}

// MAINICON is what the program and Explorer show: two 16-colour images,
// 32 x 32 and 16 x 16, each one the matching image of the generated .ico.
TEST_F(CompiledResources, MainIconGroupHoldsThe32And16PixelImagesOfTheIcoFile)
{
    const Resource& group = find(kRtGroupIcon, std::u16string(u"MAINICON"));
    Reader dir(group.data, 0, group.data.size());
    EXPECT_EQ(dir.u16(), 0); // reserved
    EXPECT_EQ(dir.u16(), 1); // icon
    ASSERT_EQ(dir.u16(), 2); // images
    // The group is a 6-byte header plus two 14-byte entries. Each entry is four single bytes,
    // planes and bit count, the byte count, and a 2-byte id.
    ASSERT_EQ(group.data.size(), 6u + 2 * 14);

    const Bytes ico = readFile(BREVANTA_ICO);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(dir.read(1), std::uint32_t(sizes[i])); // width
        EXPECT_EQ(dir.read(1), std::uint32_t(sizes[i])); // height
        EXPECT_EQ(dir.read(1), 16u); // colours
        EXPECT_EQ(dir.read(1), 0u); // reserved
        EXPECT_EQ(dir.u16(), 1); // planes
        EXPECT_EQ(dir.u16(), 4); // bits per pixel
        const std::uint32_t bytes = dir.u32();
        // Where a .ico file entry has an offset, a group entry has the id of its RT_ICON resource.
        const std::uint16_t id = dir.u16();

        const Resource& image = find(kRtIcon, id);
        EXPECT_EQ(image.data.size(), bytes);
        Reader dib(image.data, 0, image.data.size());
        // Each image is a DIB with a 40-byte BITMAPINFOHEADER whose height is doubled to hold the
        // colour bitmap and the mask.
        EXPECT_EQ(dib.u32(), 40u);
        EXPECT_EQ(dib.u32(), std::uint32_t(sizes[i]));
        EXPECT_EQ(dib.u32(), std::uint32_t(2 * sizes[i]));
        EXPECT_EQ(dib.u16(), 1);
        EXPECT_EQ(dib.u16(), 4);

        // The .ico's entry i starts at 6 + 16 × i. After its 8 leading bytes come the byte count
        // and the offset, and the compiled image must equal those bytes exactly.
        Reader entry(ico, 6 + 16 * static_cast<std::size_t>(i), ico.size());
        entry.take(8);
        const std::uint32_t icoBytes = entry.u32();
        const std::uint32_t icoOffset = entry.u32();
        EXPECT_EQ(image.data, Reader(ico, icoOffset, ico.size()).take(icoBytes));
    }
}

} // namespace
