// The words of the main and the About window's controls.
#include "workbench/Captions.h"

#include "workbench/Spoken.h"

#include <stdexcept>

namespace brevanta {

namespace {

// The "x" between the matrices and in the dimension panel is a sign, the
// same in every language, and so is not marked.
constexpr ControlWords kMainWindow[] = {
    {"Form1", N_("Brevanta by Tolvey"), "", ""},
    {"Label1", "x", "", N_("Matrix 1 times matrix 2")},
    {"stat1", "", "", N_("Inner dimensions, blue bracket: columns of matrix 1 and rows of matrix 2")},
    {"stat2", "", "", N_("Outer dimensions, red bracket: rows of matrix 1 and columns of matrix 2")},
    {"Label10", N_("Rows"), "", N_("Rows of matrix 1")},
    {"Label11", N_("Columns"), "", N_("Columns of matrix 1")},
    {"Label12", N_("Rows"), "", N_("Rows of matrix 2")},
    {"Label13", N_("Columns"), "", N_("Columns of matrix 2")},
    {"label2", N_("Answer ---->"), "", N_("The result is to the right")},
    {"Label3", N_("<---- Calculations"), "", N_("The steps of the product are listed to the left")},
    {"m1", "", N_("Matrix 1"), N_("First factor of the product")},
    {"m2", "", N_("Matrix 2"), N_("Second factor of the product")},
    {"Panel1", "", N_("Dimensions"),
     N_("Rows by columns of matrix 1, then of matrix 2; brackets join the inner and the outer dimensions")},
    {"ZilLine2", "", N_("Outer dimensions"),
     N_("Red bracket joining the rows of matrix 1 and the columns of matrix 2, the size of the result")},
    {"r1", "", "", N_("Rows of matrix 1")},
    {"c1", "", "", N_("Columns of matrix 1")},
    {"r2", "", "", N_("Rows of matrix 2")},
    {"c2", "", "", N_("Columns of matrix 2")},
    {"ZilLine1", "", N_("Inner dimensions"),
     N_("Blue bracket joining the columns of matrix 1 and the rows of matrix 2, which must be equal")},
    {"Label6", "x", "", N_("Matrix 1: rows by columns")},
    {"Label7", "x", "", N_("Matrix 2: rows by columns")},
    // A box shows a number only: its name says what the number is, and so
    // does its description, which some screen readers read in place of a
    // name they take from the box's text.
    {"rows1", "", N_("Rows of matrix 1"), N_("Rows of matrix 1")},
    {"cols1", "", N_("Columns of matrix 1"), N_("Columns of matrix 1")},
    {"rows2", "", N_("Rows of matrix 2"), N_("Rows of matrix 2")},
    {"cols2", "", N_("Columns of matrix 2"), N_("Columns of matrix 2")},
    {"m3", "", N_("Result"), N_("Matrix 1 times matrix 2, filled by Do it!")},
    {"butGo", N_("Do it!"), "", N_("Multiplies matrix 1 by matrix 2 into the result, logging every step")},
    {"Button1", N_("Copy to Matrix 1"), "", N_("Copies the result into matrix 1")},
    {"Button2", N_("Copy to Matrix 2"), "", N_("Copies the result into matrix 2")},
    {"Button3", N_("Exit"), "", N_("Ends the program")},
    {"Memo1", "", N_("Calculations"), N_("Every step of the last product, one line each")},
    {"Button4", N_("About"), "", N_("Shows the program's name, version and author")},
};

constexpr ControlWords kAboutWindow[] = {
    {"Form2", N_("About this program"), "", ""},
    {"Image1", "", N_("Brevanta icon"), ""},
    // TRANSLATORS: %1 is the version, "1.0".
    {"Label1", N_("Brevanta %1"), "", N_("Program name and version")},
    {"Label2", N_("Multiplies up to a 9x9 integer matrix. \nWritten for Advanced Algebra class"), "",
     N_("What the program is for")},
    {"Label3", N_("By Tolvey"), "", N_("Author")},
    {"Button1", N_("Okie dokie"), "", N_("Closes this window")},
    {"Label4", N_("January 19th, 2000"), "", N_("Date of this version")},
};

// A marked text in the language of the run; an empty one stays empty (the
// catalog's entry for "" is its header).
std::string Shown(std::string_view marked)
{
    return marked.empty() ? std::string() : std::string(Tr(marked));
}

} // namespace

std::span<const ControlWords> MainWindowWords()
{
    return kMainWindow;
}

std::span<const ControlWords> AboutWindowWords()
{
    return kAboutWindow;
}

ShownWords WordsOf(const ControlWords& words)
{
    // Only the About window's title has a place for an argument.
    return {Format(Shown(words.caption), ProgramVersion()), Shown(words.name), Shown(words.description)};
}

ShownWords WordsOf(std::span<const ControlWords> window, std::string_view control)
{
    for (const ControlWords& words : window)
        if (words.control == control) return WordsOf(words);
    throw std::out_of_range("no control named " + std::string(control));
}

Mnemonic SplitMnemonic(std::string_view caption)
{
    Mnemonic split;
    std::string* into = &split.before;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&' || i + 1 == caption.size()) {
            *into += caption[i];
            continue;
        }
        ++i;
        if (caption[i] == '&' || !split.key.empty()) {
            *into += caption[i];
            continue;
        }
        // The whole character, however many bytes UTF-8 gives it.
        std::size_t end = i + 1;
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0u) == 0x80u) ++end;
        split.key = caption.substr(i, end - i);
        i = end - 1;
        into = &split.after;
    }
    return split;
}

std::string AboutWindowDescription()
{
    // Short lines too, which a screen reader would pass over among the
    // window's labels.
    const auto caption = [](std::string_view control) { return WordsOf(AboutWindowWords(), control).caption; };
    return AboutDescription({caption("Label1"), caption("Label3"), caption("Label2"), caption("Label4")});
}

std::string_view ProgramVersion()
{
    return BREVANTA_VERSION;
}

} // namespace brevanta
