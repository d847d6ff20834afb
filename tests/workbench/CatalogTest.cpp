// The core's reading of the .mo catalogs: the entries and plural forms as
// msgfmt writes them in either byte order, the plural rules of the world's
// languages, damaged files refused without reading past their end, and the
// catalog in use for Tr.
#include "workbench/Catalog.h"
#include "workbench/Words.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace brevanta;

namespace {

// A .mo file as msgfmt lays it out: the header, the table of originals,
// the table of translations, then the strings, each ended by a NUL. No
// hash table (msgfmt's is optional, and readers must not need it).
std::string MoFile(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false)
{
    std::string file;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            file += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * n;
    std::uint32_t offset = translations + 8 * n;
    word(0x950412de);
    word(0); // revision
    word(n);
    word(originals);
    word(translations);
    word(0); // hash table size
    word(0); // and offset
    std::string strings;
    std::vector<std::uint32_t> places;
    for (const bool original : {true, false})
        for (const auto& [key, value] : entries) {
            const std::string& text = original ? key : value;
            places.push_back(static_cast<std::uint32_t>(text.size()));
            places.push_back(offset);
            strings += text;
            strings += '\0';
            offset += static_cast<std::uint32_t>(text.size() + 1);
        }
    for (const std::uint32_t place : places) word(place);
    return file + strings;
}

const std::string kThreeForms = "Content-Type: text/plain; charset=UTF-8\n"
                                "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                                "n%100>=20) ? 1 : 2);\n";

std::string Sample(bool bigEndian = false)
{
    using namespace std::string_literals;
    return MoFile({{"", kThreeForms},
                   {"Finished cell!", "Zelle fertig!"},
                   {"%1 file\0%1 files"s, "%1 plik\0%1 pliki\0%1 plików"s},
                   {"Only one form\0Only one form, more"s, "Jedna"}},
                  bigEndian);
}

TEST(MoCatalogTest, ReadsEntriesAndPluralFormsInEitherByteOrder)
{
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        const std::optional<Catalog> catalog = Catalog::Read(Sample(bigEndian));
        ASSERT_TRUE(catalog);
        EXPECT_EQ(catalog->Size(), 3u);
        EXPECT_EQ(catalog->PluralForms(), 3u);
        EXPECT_STREQ(catalog->Find("Finished cell!"), "Zelle fertig!");
        EXPECT_EQ(catalog->Find("Finished cell"), nullptr);
        EXPECT_EQ(catalog->Find(""), nullptr);
        // A sentence with a count is found by its singular; alone it gives
        // its first form, as gettext does.
        EXPECT_STREQ(catalog->Find("%1 file"), "%1 plik");
        for (const auto& [n, form] : std::vector<std::pair<int, const char*>>{{1, "%1 plik"},
                                                                              {2, "%1 pliki"},
                                                                              {4, "%1 pliki"},
                                                                              {5, "%1 plików"},
                                                                              {12, "%1 plików"},
                                                                              {22, "%1 pliki"},
                                                                              {0, "%1 plików"}})
            EXPECT_STREQ(catalog->FindPlural("%1 file", static_cast<std::uint64_t>(n)), form) << n;
        // A form the entry does not have is no translation.
        EXPECT_STREQ(catalog->FindPlural("Only one form", 1), "Jedna");
        EXPECT_EQ(catalog->FindPlural("Only one form", 5), nullptr);
        EXPECT_EQ(catalog->FindPlural("%1 dog", 5), nullptr);
    }
}

TEST(MoCatalogTest, RefusesWhatIsNoCatalogWithoutReadingPastItsEnd)
{
    const std::string good = Sample();
    // Every beginning of a good catalog that stops short of its last NUL.
    for (std::size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(Catalog::Read(good.substr(0, size))) << size;

    const auto patched = [&](std::size_t at, std::uint32_t value) {
        std::string file = good;
        for (int i = 0; i < 4; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return file;
    };
    struct Broken {
        const char* what;
        std::string file;
    };
    for (const Broken& broken : {
             Broken{"wrong magic number", patched(0, 0x12345678)},
             Broken{"a revision of another layout", patched(4, 0x00020000)},
             Broken{"more entries than the file could hold", patched(8, 0x40000000)},
             Broken{"an original table beyond the end", patched(12, 0xFFFFFFF0)},
             Broken{"a translation table beyond the end", patched(16, static_cast<std::uint32_t>(good.size()))},
             Broken{"a string running past the end", patched(28, 0xFFFFFFFF)},
             Broken{"a string not ended by NUL", patched(28 + 8, 3)},
         })
        EXPECT_FALSE(Catalog::Read(broken.file)) << broken.what;
    EXPECT_TRUE(Catalog::Read(good));
}

TEST(MoCatalogTest, AHeaderWithoutAReadableRuleGivesEnglishsRule)
{
    for (const std::string header : {"", "Plural-Forms: nplurals=2; plural=n ==;\n",
                                     "Plural-Forms: nplurals=x; plural=n!=1;\n", "Plural-Forms: plural=(n>1);\n"}) {
        const auto catalog = Catalog::Read(MoFile({{"", header}, {std::string("a\0b", 3), std::string("A\0B", 3)}}));
        ASSERT_TRUE(catalog) << header;
        EXPECT_EQ(catalog->PluralForms(), 2u);
        EXPECT_STREQ(catalog->FindPlural("a", 1), "A");
        EXPECT_STREQ(catalog->FindPlural("a", 0), "B");
    }
}

struct RuleCase {
    const char* rule;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> indexes; // n, form
};

class PluralRuleTest : public testing::TestWithParam<RuleCase> { };

TEST_P(PluralRuleTest, GivesTheFormAsC)
{
    const std::optional<PluralRule> rule = PluralRule::Parse(GetParam().rule);
    ASSERT_TRUE(rule);
    for (const auto& [n, form] : GetParam().indexes) EXPECT_EQ(rule->Index(n), form) << "n = " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PluralRuleTest,
    testing::Values(RuleCase{"(n != 1)", {{0, 1}, {1, 0}, {2, 1}}}, RuleCase{"n>1", {{0, 0}, {1, 0}, {2, 1}}},
                    RuleCase{"0", {{0, 0}, {7, 0}}},
                    // Russian: one, few, many.
                    RuleCase{"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
                             {{1, 0}, {21, 0}, {11, 2}, {3, 1}, {13, 2}, {24, 1}, {5, 2}, {100, 2}}},
                    // Arabic's six forms, the deepest rule in common use.
                    RuleCase{"(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)",
                             {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},
                    // Precedence and the operators C has and rules use.
                    RuleCase{"n+1*2==5", {{3, 1}, {4, 0}}}, RuleCase{"!n", {{0, 1}, {3, 0}}},
                    RuleCase{"!(n-1)", {{1, 1}, {2, 0}}}, RuleCase{"n/2%3", {{7, 0}, {9, 1}}},
                    RuleCase{"n <= 2 || n >= 9", {{2, 1}, {5, 0}, {9, 1}}},
                    // Dividing by zero does not end the program.
                    RuleCase{"n/0 + n%0", {{5, 0}}}));

TEST(PluralRuleTest, RefusesWhatIsNoRule)
{
    for (const char* text : {"", "n ==", "(n", "n)", "n = 1", "x", "n != 1;", "1 ? 2", "n !", "99999999999999999999"})
        EXPECT_FALSE(PluralRule::Parse(text)) << text;
    // Nested far beyond any language's rule: refused before it could run
    // the stack dry.
    EXPECT_FALSE(PluralRule::Parse(std::string(100000, '(') + "n" + std::string(100000, ')')));
    EXPECT_FALSE(PluralRule::Parse(std::string(100000, '!') + "n"));
    std::string chain = "n";
    for (int i = 0; i < 100000; ++i) chain += "+n";
    EXPECT_FALSE(PluralRule::Parse(chain));
    EXPECT_TRUE(PluralRule::Parse(std::string(20, '(') + "n" + std::string(20, ')')));
}

class CatalogInUseTest : public testing::Test {
protected:
    // Every other test of the core reads English.
    void TearDown() override { UseCoreCatalogBytes("en", {}); }
};

TEST_F(CatalogInUseTest, SpeaksUntilAnotherIsChosen)
{
    ASSERT_TRUE(UseCoreCatalogBytes("xx", Sample()));
    const char* german = Tr("Finished cell!");
    EXPECT_STREQ(german, "Zelle fertig!");
    EXPECT_STREQ(TrN("%1 file", "%1 files", 3), "%1 pliki");
    // Without a translation: as written, gettext's rule for the plural.
    EXPECT_STREQ(TrN("%1 dog", "%1 dogs", 1), "%1 dog");
    EXPECT_STREQ(TrN("%1 dog", "%1 dogs", 3), "%1 dogs");
    // Bytes that are no catalog: English, and the answer says so.
    EXPECT_FALSE(UseCoreCatalogBytes("yy", "no catalog"));
    EXPECT_STREQ(Tr("Finished cell!"), "Finished cell!");
    // A text handed out before stays readable after the language changed.
    EXPECT_STREQ(german, "Zelle fertig!");
    EXPECT_FALSE(UseCoreCatalogBytes("../de", Sample()));
    ASSERT_TRUE(UseCoreCatalogBytes("xx", Sample()));
    EXPECT_TRUE(UseCoreCatalogBytes("en", "anything"));
    EXPECT_STREQ(Tr("Finished cell!"), "Finished cell!");
}

} // namespace
