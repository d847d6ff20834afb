// Brevanta files and the work kept between visits, for JavaScript: Open,
// Save, the question before unsaved work gives way, and the text the
// browser keeps. Declared in web/page/brevanta-core.d.ts, section "Files".
#include "web/binding/FilesSession.h"
#include "web/binding/HistorySession.h"
#include "web/binding/JsValues.h"
#include "workbench/files/SpokenFiles.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace brevanta::web {

namespace {

using emscripten::val;

// `onWorkChanged` is called, with nothing, whenever the work may have
// changed; it must not call into the core, which is still at work then.
val StartFiles(PageSession& session, HistorySession& history, val onWorkChanged)
{
    try {
        auto files = std::make_unique<FilesSession>(session, history.Steps());
        files->WorkChanged.Connect([onWorkChanged] { onWorkChanged(); });
        return val(std::move(files));
    } catch (...) {
        return val::null();
    }
}

// A size as JavaScript gives it: a File's size, a whole number of bytes.
std::uint64_t Bytes(double size)
{
    if (!(size > 0)) return 0;
    if (size >= static_cast<double>(std::numeric_limits<std::uint64_t>::max()))
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(std::ceil(size));
}

val MayOpen(FilesSession& files, const std::string& name, double size)
{
    return Guarded([&] { return ToJs(files.MayOpen(name, Bytes(size))); });
}

val Open(FilesSession& files, const std::string& name, const std::string& bytes)
{
    return Guarded([&] { return ToJs(files.Open(name, bytes)); });
}

val ReadFailed(FilesSession& files, const std::string& name, const std::string& reason)
{
    return Guarded([&] { return ToJs(files.ReadFailed(name, reason)); });
}

val ToJs(const SavedFile& saved)
{
    val object = val::object();
    object.set("outcome", ToJs(saved.outcome));
    object.set("name", saved.name);
    object.set("text", saved.text);
    return object;
}

val Save(FilesSession& files)
{
    try {
        return ToJs(files.Save());
    } catch (...) {
        return ToJs(SavedFile{FailedOutcome(), {}, {}});
    }
}

val UnsavedQuestion(const FilesSession& files)
{
    return Read([&] { return val(files.UnsavedQuestion()); });
}

val Kept(const FilesSession& files)
{
    return Read([&] { return val(files.Kept()); });
}

val Resume(FilesSession& files, const std::string& text)
{
    return Guarded([&] { return ToJs(files.Resume(text)); });
}

val NotKept(FilesSession& files, const std::string& reason)
{
    return Guarded([&] { return ToJs(files.NotKept(reason)); });
}

val FilesWords()
{
    return Read([] {
        val words = val::object();
        words.set("openEntry", std::string(Tr(kOpenEntry)));
        words.set("saveEntry", std::string(Tr(kSaveEntry)));
        words.set("saveChangesTitle", std::string(Tr(kSaveChangesTitle)));
        words.set("save", std::string(Tr(kSaveButton)));
        words.set("discard", std::string(Tr(kDiscardButton)));
        words.set("cancel", std::string(Tr(kCancelButton)));
        words.set("suffix", "." + std::string(kWorkFileSuffix));
        return words;
    });
}

} // namespace

EMSCRIPTEN_BINDINGS(files)
{
    using namespace emscripten;
    class_<FilesSession>("FilesSession")
        .function("mayOpen", &MayOpen)
        .function("open", &Open)
        .function("readFailed", &ReadFailed)
        .function("save", &Save)
        .function("unsavedQuestion", &UnsavedQuestion)
        .function("kept", &Kept)
        .function("resume", &Resume)
        .function("notKept", &NotKept);
    function("startFiles", &StartFiles);
    function("filesWords", &FilesWords);
}

} // namespace brevanta::web
