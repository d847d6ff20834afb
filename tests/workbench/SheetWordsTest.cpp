// The worksheet window's words as both front ends take them from the core:
// in the window's own place in the catalogs, the desktop's keys taken apart
// for the page, and the page numbers in pieces for a browser that counts
// the pages itself.
#include "workbench/worksheet/SheetWords.h"
#include "workbench/Captions.h"
#include "workbench/worksheet/SheetCaptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brevanta;

namespace {

class SheetWordsTest : public testing::Test {
protected:
    void Use(std::string_view language) { ASSERT_TRUE(UseCoreCatalog(language, BREVANTA_LOCALE_DIR)); }
    void TearDown() override { UseCoreCatalog("en", BREVANTA_LOCALE_DIR); }
};

// A word marked with its place reads as the text alone without a
// translation, and as its place's translation with one: the worksheet's
// "0 to 9" and "Entries" are not the practice window's in Spanish.
TEST_F(SheetWordsTest, WordsOfTheWindowAreLookedUpInItsPlace)
{
    EXPECT_STREQ(Tr(NC_("WorksheetWindow", "Entries")), "Entries");
    EXPECT_EQ(SheetRangeWords(EntryRange::SmallSigned), "-9 to 9");
    EXPECT_STREQ(Tr(NC_("NoSuchPlace", "Finished cell!")), "Finished cell!");
    Use("es");
    EXPECT_EQ(WorksheetWordsOf("sheetRange").name, "Valores");
    EXPECT_EQ(SheetRangeWords(EntryRange::Digits), "0 a 9");
    EXPECT_EQ(SheetRangeWords(EntryRange::TwoDigits), "-99 a 99");
    // Elsewhere in the catalog, without a place, the same English differs.
    EXPECT_STREQ(Tr(NC_("NoSuchPlace", "Finished cell!")), "Finished cell!");
    Use("de");
    EXPECT_EQ(WorksheetWordsOf("sheetRange").name, "Einträge");
}

// The captions name the sheet's limits, and every control the window has
// has words, in English and in the languages the desktop has always shown.
TEST_F(SheetWordsTest, EveryControlHasItsWordsWithItsLimits)
{
    struct Expected {
        const char* language;
        const char* control;
        const char* caption;
        const char* name;
    };
    const Expected cases[] = {
        {"en", "sheetMixed", "&Mixed sizes, each task up to 4 \u00D7 4", ""},
        {"en", "sheetCodeEntry", "10 characters", "Open a sheet code"},
        {"en", "sheetTitle", "Matrix multiplication", "Title"},
        {"en", "downloadQuiz", "Download Moodle &quiz", ""},
        {"de", "sheetMixed", "&Gemischte Größen, jede Aufgabe bis 4 \u00D7 4", ""},
        {"de", "sheetCodeEntry", "10 Zeichen", "Arbeitsblattcode öffnen"},
        {"de", "openSheetCode", "Ö&ffnen", ""},
        {"es", "sheetKey", "Añadir las &soluciones", ""},
        {"es", "worksheetEntry", "Hoja de ejercicios\u2026", ""},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.control);
        Use(c.language);
        const ShownWords words = WorksheetWordsOf(c.control);
        EXPECT_EQ(words.caption, c.caption);
        EXPECT_EQ(words.name, c.name);
    }
    for (const std::string_view language : {"en", "de", "es"}) {
        Use(language);
        for (const ControlWords& control : WorksheetWindowWords()) {
            const ShownWords words = WorksheetWordsOf(control.control);
            EXPECT_FALSE(words.caption.empty() && words.name.empty()) << control.control;
            EXPECT_EQ((words.caption + words.name + words.description).find('\004'), std::string::npos)
                << control.control;
        }
    }
    EXPECT_THROW(WorksheetWordsOf("sheetNothing"), std::out_of_range);
}

TEST_F(SheetWordsTest, FilesAreOfferedUnderTheSheetCode)
{
    EXPECT_EQ(SheetFileName("7KX2M9PQ4R", "xml"), "Worksheet 7KX2M9PQ4R.xml");
    EXPECT_EQ(SheetFileName("7KX2M9PQ4R", ""), "Worksheet 7KX2M9PQ4R");
    Use("de");
    EXPECT_EQ(SheetFileName("7KX2M9PQ4R", "pdf"), "Arbeitsblatt 7KX2M9PQ4R.pdf");
}

// "Page %1 of %2" in the pieces a browser's page counters stand in, in the
// language's order; put together with numbers, the sentence the desktop
// prints.
TEST_F(SheetWordsTest, PageNumbersComeInPiecesInTheLanguagesOrder)
{
    for (const std::string_view language : {"en", "de", "es"}) {
        SCOPED_TRACE(language);
        Use(language);
        std::string joined;
        int page = 0;
        int pages = 0;
        for (const PageOfPagesPiece& piece : PageOfPagesPieces()) {
            switch (piece.kind) {
            case PageOfPagesPiece::Kind::Text:
                joined += piece.text;
                break;
            case PageOfPagesPiece::Kind::Page:
                joined += "3";
                ++page;
                break;
            case PageOfPagesPiece::Kind::Pages:
                joined += "7";
                ++pages;
                break;
            }
        }
        EXPECT_EQ(page, 1);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(joined, PageOfPages(3, 7));
    }
}

struct MnemonicCase {
    const char* caption;
    const char* before;
    const char* key;
    const char* after;
};

class MnemonicTest : public testing::TestWithParam<MnemonicCase> { };

TEST_P(MnemonicTest, TakesTheMarkedCharacterApart)
{
    const MnemonicCase& c = GetParam();
    const Mnemonic split = SplitMnemonic(c.caption);
    EXPECT_EQ(split.before, c.before);
    EXPECT_EQ(split.key, c.key);
    EXPECT_EQ(split.after, c.after);
}

INSTANTIATE_TEST_SUITE_P(Captions, MnemonicTest,
                         testing::Values(MnemonicCase{"&New sheet", "", "N", "ew sheet"},
                                         MnemonicCase{"Tas&ks:", "Tas", "k", "s:"},
                                         // A key of two bytes in UTF-8, and one after such a character.
                                         MnemonicCase{"&Übernehmen", "", "\u00DC", "bernehmen"},
                                         MnemonicCase{"\u00D6&ffnen", "\u00D6", "f", "fnen"},
                                         // "&&" shows one "&"; only the first single "&" marks a key.
                                         MnemonicCase{"Tom && &Jerry", "Tom & ", "J", "erry"},
                                         MnemonicCase{"&A&B", "", "A", "B"}, MnemonicCase{"No key", "No key", "", ""},
                                         MnemonicCase{"Ends in &", "Ends in &", "", ""}, MnemonicCase{"", "", "", ""}));

} // namespace
