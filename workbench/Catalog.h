#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brevanta {

// The rule of a catalog's Plural-Forms header, "plural=(n != 1);": a C
// expression in n that gives the index of the form to use for n.
class PluralRule {
public:
    // n != 1, the rule of English, German and Spanish, and what a catalog
    // without a rule of its own is read by.
    PluralRule();
    // The rule of an expression; none for one that is not a plural rule
    // (unknown characters, unbalanced brackets, nested too deep).
    static std::optional<PluralRule> Parse(std::string_view expression);
    // The index of the form for n. Division by zero gives 0.
    std::uint64_t Index(std::uint64_t n) const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
};

// A catalog of translations as GNU gettext's msgfmt writes it (a .mo file),
// read from its bytes. Every offset and length in the file is checked
// against its size, so that a damaged or hostile file is refused, never
// read past its end.
class Catalog {
public:
    // The catalog in `bytes`, or none when they are not a catalog.
    static std::optional<Catalog> Read(std::string_view bytes);

    // The translation of `original`, or null when the catalog has none. A
    // sentence with plural forms is found by its singular, and gives its
    // first form. The text lives as long as the catalog.
    const char* Find(std::string_view original) const;
    // The form of a sentence with a count for n, by the catalog's rule, or
    // null when the catalog has no translation of it or no form for n.
    const char* FindPlural(std::string_view singular, std::uint64_t n) const;

    std::size_t Size() const { return entries_.size(); }
    std::uint64_t PluralForms() const { return pluralForms_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // original (the singular, for a sentence with a count) -> its forms
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> entries_;
    PluralRule rule_;
    std::uint64_t pluralForms_ = 2;
};

} // namespace brevanta
