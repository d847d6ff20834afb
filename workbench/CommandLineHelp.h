#pragma once

#include "workbench/Words.h"

#include <string>
#include <string_view>

namespace brevanta {

// What the command line's help says and what it says to a command line it
// cannot take, in the language of the run. The names of the options and of
// their values stay as they are in every language.

// The help's first line and what the options do, marked for translation
// (look them up with Tr).
inline constexpr std::string_view kProgramHelp = N_("Multiplies integer matrices step by step.");
inline constexpr std::string_view kHelpOptionHelp = N_("Shows the options and ends.");
inline constexpr std::string_view kHelpAllOptionHelp = N_("Shows the options, Qt's standard options too, and ends.");
inline constexpr std::string_view kVersionOptionHelp = N_("Shows the version and ends.");
inline constexpr std::string_view kFileArgumentHelp = N_("A Brevanta file to open.");
// Under the options, when Qt's own are not listed.
inline constexpr std::string_view kQtOptionsTakenToo = N_(
    "Qt's standard options (-platform, -style, -display, ...) are taken too; --help-all lists them.");

// --zoom: "Shows the windows at PERCENT of their size for this run: 100,
// 125, ... and 200."
std::string ZoomOptionHelp(std::string_view levels);
// --lang, with the languages: LanguageList().
std::string LanguageOptionHelp(std::string_view languages);
// "en (English), de (Deutsch) and es (Español)": the languages --lang takes,
// each by its code and its own name.
std::string LanguageList();

// The options every Qt program takes, as Qt reads them: with one dash or
// two, the value as the next argument, or for a few after "=". Qt takes them
// out of the command line when it opens the display; they are listed here
// so that the program's own options can be read before that, without a
// display, and so that --help-all shows them.
struct QtOptionHelp {
    std::string_view name;
    std::string_view value; // empty: a switch
    bool equalsForm; // also "-name=value"
    bool separateValue; // the value as the next argument
    std::string_view description; // marked for translation
};
// TRANSLATORS: the command line's help on Qt's own options.
inline constexpr QtOptionHelp kQtOptionHelp[] = {
    {"platform", "platformName[:options]", false, true,
     N_("The window system plugin, such as xcb, wayland or offscreen.")},
    {"platformpluginpath", "path", false, true, N_("Where to look for window system plugins.")},
    {"platformtheme", "theme", false, true, N_("The desktop theme plugin.")},
    {"plugin", "plugin", false, true, N_("A further plugin to load; may be given more than once.")},
    {"qwindowgeometry", "geometry", false, true, N_("Size and place of the main window, as 677x453+50+50.")},
    {"qwindowicon", "icon", false, true, N_("The windows' icon.")},
    {"qwindowtitle", "title", false, true, N_("The title of the first window.")},
    {"reverse", "", false, false, N_("Lays the windows out from right to left.")},
    {"session", "session", false, true, N_("Restores an earlier session of the desktop.")},
    {"style", "style", true, true, N_("The widget style, such as fusion.")},
    {"stylesheet", "file", true, true, N_("A Qt style sheet to apply.")},
    {"widgetcount", "", false, false, N_("Prints how many widgets were left at the end.")},
    {"qmljsdebugger", "value", true, false, N_("QML/JS debugger settings (given as -qmljsdebugger=value).")},
    // X11's own, through the xcb plugin.
    {"display", "display", false, true, N_("The X display to open, in place of $DISPLAY.")},
    {"name", "name", false, true, N_("The instance name of the windows for the X window manager.")},
    {"visual", "id", false, true, N_("The X visual to use.")},
    {"nograb", "", false, false, N_("Never grabs the mouse (for debuggers).")},
    {"dograb", "", false, false, N_("Grabs the mouse even in a debugger.")},
    {"geometry", "geometry", false, true, N_("As -qwindowgeometry, on X11.")},
    {"icon", "icon", false, true, N_("As -qwindowicon, on X11.")},
    {"title", "title", false, true, N_("As -qwindowtitle, on X11.")},
};

// A command line the program cannot take, said as "brevanta: <what>" and
// "Try 'brevanta --help' for more information."; `program` is the name it
// was started by.
std::string CommandLineMistake(std::string_view program, std::string_view what);
// What is wrong, for CommandLineMistake.
std::string MissingValue(std::string_view option);
std::string QtOptionMiswritten(std::string_view name);
std::string SecondFile(std::string_view argument, std::string_view program);
std::string WorksheetOpensNoFile(std::string_view argument);
std::string UnknownLanguage(std::string_view value);

} // namespace brevanta
