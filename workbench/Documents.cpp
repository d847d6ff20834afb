/*
 * Keeps the file path of each document opened in this run, indexed by its number, and which one is
 * on show. Open appends a document and shows it; Show and SetFileOnShow act on one that exists.
 */
#include "workbench/Documents.h"

#include <stdexcept>
#include <utility>

namespace brevanta {

const std::string& Documents::File(Number document) const
{
    // Number is unsigned, so this one test refuses every number out of range; number 0 always
    // exists, since files_ starts with one empty path and nothing removes any.
    if (document >= files_.size()) throw std::logic_error("no such document in this run");
    return files_[document];
}

Documents::Number Documents::Open(std::string path)
{
    files_.push_back(std::move(path));
    // A file opened a second time gets a new number: after two Opens, the newest document is
    // number 2.
    onShow_ = files_.size() - 1;
    return onShow_;
}

void Documents::SetFileOnShow(std::string path)
{
    files_[onShow_] = std::move(path);
}

void Documents::Show(Number document)
{
    if (document >= files_.size()) throw std::logic_error("no such document in this run");
    onShow_ = document;
}

std::string_view Documents::FileName(std::string_view path)
{
    // Only '/' separates folders, so "a/b" gives "b" and a path without a slash comes back whole.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace brevanta
