// The core's sentences in the language of the run: the choice of language,
// arguments put into a sentence, and plural forms by each catalog's rule.
#include "workbench/Words.h"

#include "workbench/StepLines.h"
#include "workbench/Workbench.h"
#include "workbench/practice/Practice.h"
#include "workbench/transfer/SpokenTransfer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace brevanta {
namespace {

// --- the choice of language -------------------------------------------------

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string_view language;
};

const std::map<std::string, std::string>* currentEnvironment = nullptr;

const char* Lookup(const char* name)
{
    const auto found = currentEnvironment->find(name);
    return found == currentEnvironment->end() ? nullptr : found->second.c_str();
}

class LanguageFromEnvironmentTest : public testing::TestWithParam<EnvironmentCase> { };

TEST_P(LanguageFromEnvironmentTest, TakesTheUsualOrder)
{
    currentEnvironment = &GetParam().variables;
    EXPECT_EQ(LanguageFromEnvironment(&Lookup), GetParam().language);
    currentEnvironment = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageFromEnvironmentTest,
    testing::Values(EnvironmentCase{"Nothing", {}, "en"},
                    EnvironmentCase{"LangGerman", {{"LANG", "de_DE.UTF-8"}}, "de"},
                    EnvironmentCase{"LangSpanishMexico", {{"LANG", "es_MX.UTF-8@euro"}}, "es"},
                    EnvironmentCase{"LangC", {{"LANG", "C.UTF-8"}}, "en"},
                    EnvironmentCase{"LangWithoutCatalog", {{"LANG", "fr_FR.UTF-8"}}, "en"},
                    EnvironmentCase{
                        "MessagesBeforeLang", {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}}, "de"},
                    EnvironmentCase{"AllBeforeMessages", {{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "de_DE"}}, "es"},
                    EnvironmentCase{"EmptyAllIsUnset", {{"LC_ALL", ""}, {"LANG", "de_DE"}}, "de"},
                    EnvironmentCase{"LanguageFirst", {{"LANGUAGE", "de"}, {"LC_ALL", "es_ES.UTF-8"}}, "de"},
                    EnvironmentCase{"LanguageUnderC", {{"LANGUAGE", "es"}, {"LANG", "C"}}, "es"},
                    EnvironmentCase{"LanguageListSkipsMissing", {{"LANGUAGE", "fr:pt_BR::de_CH"}}, "de"},
                    EnvironmentCase{"LanguageListWithoutCatalog", {{"LANGUAGE", "fr:it"}, {"LANG", "de_DE"}}, "en"},
                    EnvironmentCase{"CaseOfTheCode", {{"LANG", "DE_de"}}, "de"},
                    EnvironmentCase{"NotAPrefix", {{"LANG", "des"}}, "en"},
                    EnvironmentCase{"PathInTheValue", {{"LANGUAGE", "../../de"}}, "en"}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

struct PreferencesCase {
    const char* name;
    std::string requested;
    std::vector<std::string> preferred;
    std::string_view language;
};

class LanguageFromPreferencesTest : public testing::TestWithParam<PreferencesCase> { };

TEST_P(LanguageFromPreferencesTest, TakesTheRequestThenTheBrowsersOrder)
{
    EXPECT_EQ(LanguageFromPreferences(GetParam().requested, GetParam().preferred), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Pages, LanguageFromPreferencesTest,
                         testing::Values(PreferencesCase{"Nothing", "", {}, "en"},
                                         PreferencesCase{"BrowsersFirstItHas", "", {"fr-CA", "es-MX", "de"}, "es"},
                                         PreferencesCase{"EnglishBeforeGerman", "", {"en-GB", "de-DE"}, "en"},
                                         PreferencesCase{"RequestBeatsBrowser", "de", {"es"}, "de"},
                                         PreferencesCase{"RequestWithRegion", "es-AR", {}, "es"},
                                         PreferencesCase{"RequestWithoutCatalog", "fr", {"de"}, "de"},
                                         PreferencesCase{"RequestNoLanguage", "../de", {"es"}, "es"},
                                         PreferencesCase{"EmptyEntriesSkipped", "", {"", "es"}, "es"}),
                         [](const testing::TestParamInfo<PreferencesCase>& info) {
                             return std::string(info.param.name);
                         });

// --- arguments --------------------------------------------------------------

TEST(FormatTest, PutsEachArgumentWhereTheSentenceNamesIt)
{
    EXPECT_EQ(Format("%2 before %1, %1 again", "a", 7), "7 before a, a again");
    EXPECT_EQ(Format("%1 of %2", -5, std::string("x")), "-5 of x");
    // A "%" that names no argument stays, and an argument's own "%1" is
    // never read as a place for another.
    EXPECT_EQ(Format("100 % and %3 and %", "%2", "b"), "100 % and %3 and %");
    EXPECT_EQ(Format("[%1]", "%2", "b"), "[%2]");
}

// --- catalogs ---------------------------------------------------------------

class CatalogTest : public testing::Test {
protected:
    void Use(std::string_view language) { ASSERT_TRUE(UseCoreCatalog(language, BREVANTA_LOCALE_DIR)); }
    // Every other test of the core reads English.
    void TearDown() override { UseCoreCatalog("en", BREVANTA_LOCALE_DIR); }
};

struct PluralCase {
    std::string_view language;
    int count;
    std::string printed;
    std::string score; // 1 of `count` tasks solved
};

class PluralTest : public CatalogTest, public testing::WithParamInterface<PluralCase> { };

TEST_P(PluralTest, TheCatalogsRuleChoosesTheForm)
{
    Use(GetParam().language);
    EXPECT_EQ(PrintedWords(GetParam().count), GetParam().printed);
    EXPECT_EQ(ScoreText(1, GetParam().count), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PluralTest,
    testing::Values(PluralCase{"en", 0, "Printed 0 pages", "Score: 1 of 0 tasks solved"},
                    PluralCase{"en", 1, "Printed 1 page", "Score: 1 of 1 task solved"},
                    PluralCase{"en", 2, "Printed 2 pages", "Score: 1 of 2 tasks solved"},
                    PluralCase{"en", 5, "Printed 5 pages", "Score: 1 of 5 tasks solved"},
                    PluralCase{"de", 0, "0 Seiten gedruckt", "Punkte: 1 von 0 Aufgaben gelöst"},
                    PluralCase{"de", 1, "1 Seite gedruckt", "Punkte: 1 von 1 Aufgabe gelöst"},
                    PluralCase{"de", 2, "2 Seiten gedruckt", "Punkte: 1 von 2 Aufgaben gelöst"},
                    PluralCase{"de", 5, "5 Seiten gedruckt", "Punkte: 1 von 5 Aufgaben gelöst"},
                    PluralCase{"es", 0, "0 páginas impresas", "Puntuación: 1 de 0 tareas resueltas"},
                    PluralCase{"es", 1, "1 página impresa", "Puntuación: 1 de 1 tarea resuelta"},
                    PluralCase{"es", 2, "2 páginas impresas", "Puntuación: 1 de 2 tareas resueltas"},
                    PluralCase{"es", 5, "5 páginas impresas", "Puntuación: 1 de 5 tareas resueltas"}),
    [](const testing::TestParamInfo<PluralCase>& info) {
        return std::string(info.param.language) + std::to_string(info.param.count);
    });

TEST_F(CatalogTest, TheLogIsWrittenAndRecognisedInTheLanguageOfTheRun)
{
    Use("de");
    Workbench wb;
    wb.FormCreate();
    EXPECT_EQ(wb.stat1.Caption(), "Diese Zahlen sind gleich, die Matrizen sind multiplizierbar");
    wb.butGoClick();
    const auto& log = wb.Memo1.Items();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[0], "Jetzt bei Zeile 0, Spalte 0");
    EXPECT_EQ(log[1], "2 x 5 = 10");
    EXPECT_EQ(log[2], "10 zur Summe addiert, sie ist jetzt 10");
    EXPECT_EQ(log[7], "Zelle fertig!");
    // Copy and print find the product by the same wording.
    EXPECT_EQ(CellStartLine(0, 0), log[0]);
    EXPECT_EQ(TotalLine(10, 10), log[2]);

    // Back in English, the next product is written in English.
    UseCoreCatalog("en", BREVANTA_LOCALE_DIR);
    wb.butGoClick();
    EXPECT_EQ(wb.Memo1.Items()[0], "Now at row 0, col 0");
    EXPECT_EQ(wb.Memo1.Items()[2], "10 added to total, which is now 10");
}

TEST_F(CatalogTest, ACodeWithoutCatalogOrNotAPlainCodeLeavesEnglish)
{
    for (const char* code : {"fr", "../de", "de/../de", "DE", ""}) {
        EXPECT_FALSE(UseCoreCatalog(code, BREVANTA_LOCALE_DIR)) << code;
        EXPECT_STREQ(Tr("Finished cell!"), "Finished cell!") << code;
    }
    EXPECT_FALSE(UseCoreCatalog("de", "/nonexistent"));
    EXPECT_STREQ(Tr("Finished cell!"), "Finished cell!");
}

} // namespace
} // namespace brevanta
