// Reading the catalogs of the program's languages, the same way in every
// build: the desktop reads them from its locale folder, the page from the
// bytes it fetched.
#include "workbench/Catalog.h"

#include <algorithm>
#include <cstring>

namespace brevanta {

// --- plural rules -------------------------------------------------------------

struct PluralRule::Node {
    enum class Kind { Number, N, Not, Binary, Choice };
    Kind kind = Kind::Number;
    std::uint64_t value = 0;
    std::string_view op; // Binary: "||", "&&", "==", "!=", "<", ">", "<=", ">=", "+", "-", "*", "/", "%"
    std::shared_ptr<const Node> a, b, c;
    int depth = 1;
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::shared_ptr<const Node>;

// Real rules nest a few levels (Arabic's, the deepest in use, about ten);
// beyond this an expression is refused, so that evaluating it never runs
// the stack dry.
constexpr int kDeepest = 64;

NodePtr Make(Node node)
{
    for (const NodePtr* child : {&node.a, &node.b, &node.c})
        if (*child) node.depth = std::max(node.depth, (*child)->depth + 1);
    return node.depth > kDeepest ? nullptr : std::make_shared<const Node>(std::move(node));
}

// A recursive descent over C's operators in C's precedence: ?:, ||, &&,
// equality, relations, + -, * / %, !. Every function answers null for an
// expression it cannot read.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) { }

    NodePtr Whole()
    {
        NodePtr root = Choice(0);
        Skip();
        return root && pos_ == text_.size() ? root : nullptr;
    }

private:
    void Skip()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) ++pos_;
    }

    // Takes `op` when it comes next; "<" is not taken from "<=", nor "!"
    // from "!=".
    bool Take(std::string_view op)
    {
        Skip();
        if (text_.substr(pos_, op.size()) != op) return false;
        const std::size_t after = pos_ + op.size();
        if ((op == "<" || op == ">" || op == "!") && after < text_.size() && text_[after] == '=') return false;
        pos_ = after;
        return true;
    }

    NodePtr Choice(int depth)
    {
        if (depth > kDeepest) return nullptr;
        NodePtr condition = Binary(0);
        if (!condition || !Take("?")) return condition;
        NodePtr yes = Choice(depth + 1);
        if (!yes || !Take(":")) return nullptr;
        NodePtr no = Choice(depth + 1);
        if (!no) return nullptr;
        return Make({Node::Kind::Choice, 0, {}, condition, yes, no});
    }

    // Levels of binary operators, from the loosest.
    NodePtr Binary(std::size_t level)
    {
        static constexpr std::string_view kLevels[][4] = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == std::size(kLevels)) return Unary(0);
        NodePtr left = Binary(level + 1);
        while (left) {
            std::string_view taken;
            for (std::string_view op : kLevels[level])
                if (!op.empty() && Take(op)) {
                    taken = op;
                    break;
                }
            if (taken.empty()) break;
            NodePtr right = Binary(level + 1);
            if (!right) return nullptr;
            left = Make({Node::Kind::Binary, 0, taken, left, right, nullptr});
        }
        return left;
    }

    NodePtr Unary(int depth)
    {
        if (depth > kDeepest) return nullptr;
        if (Take("!")) {
            NodePtr operand = Unary(depth + 1);
            return operand ? Make({Node::Kind::Not, 0, {}, operand, nullptr, nullptr}) : nullptr;
        }
        Skip();
        if (pos_ == text_.size()) return nullptr;
        if (text_[pos_] == 'n') {
            ++pos_;
            return Make({Node::Kind::N, 0, {}, nullptr, nullptr, nullptr});
        }
        if (text_[pos_] >= '0' && text_[pos_] <= '9') {
            std::uint64_t value = 0;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
                const std::uint64_t digit = static_cast<std::uint64_t>(text_[pos_++] - '0');
                if (value > (UINT64_MAX - digit) / 10) return nullptr;
                value = value * 10 + digit;
            }
            return Make({Node::Kind::Number, value, {}, nullptr, nullptr, nullptr});
        }
        if (Take("(")) {
            if (++nesting_ > kDeepest) return nullptr;
            NodePtr inner = Choice(nesting_);
            --nesting_;
            return inner && Take(")") ? inner : nullptr;
        }
        return nullptr;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int nesting_ = 0;
};

std::uint64_t Evaluate(const Node& node, std::uint64_t n)
{
    switch (node.kind) {
    case Node::Kind::Number:
        return node.value;
    case Node::Kind::N:
        return n;
    case Node::Kind::Not:
        return Evaluate(*node.a, n) == 0 ? 1 : 0;
    case Node::Kind::Choice:
        return Evaluate(*node.a, n) != 0 ? Evaluate(*node.b, n) : Evaluate(*node.c, n);
    case Node::Kind::Binary:
        break;
    }
    const std::string_view op = node.op;
    const std::uint64_t a = Evaluate(*node.a, n);
    // || and && look at their right side only when C would.
    if (op == "||") return a != 0 || Evaluate(*node.b, n) != 0 ? 1 : 0;
    if (op == "&&") return a != 0 && Evaluate(*node.b, n) != 0 ? 1 : 0;
    const std::uint64_t b = Evaluate(*node.b, n);
    if (op == "==") return a == b ? 1 : 0;
    if (op == "!=") return a != b ? 1 : 0;
    if (op == "<") return a < b ? 1 : 0;
    if (op == ">") return a > b ? 1 : 0;
    if (op == "<=") return a <= b ? 1 : 0;
    if (op == ">=") return a >= b ? 1 : 0;
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "/") return b == 0 ? 0 : a / b;
    return b == 0 ? 0 : a % b;
}

} // namespace

PluralRule::PluralRule() : root_(Parser("n != 1").Whole())
{
}

std::optional<PluralRule> PluralRule::Parse(std::string_view expression)
{
    NodePtr root = Parser(expression).Whole();
    if (!root) return std::nullopt;
    PluralRule rule;
    rule.root_ = std::move(root);
    return rule;
}

std::uint64_t PluralRule::Index(std::uint64_t n) const
{
    return Evaluate(*root_, n);
}

// --- the .mo file -----------------------------------------------------------

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// The file's words, in its own byte order, and its strings, each checked to
// lie whole inside it.
class MoFile {
public:
    MoFile(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) { }

    // The 32-bit word at `offset`, in the file's byte order.
    std::optional<std::uint32_t> Word(std::uint64_t offset) const
    {
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
        std::uint32_t b[4];
        for (std::size_t i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(bytes_[offset + i]);
        return bigEndian_ ? b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3] : b[3] << 24 | b[2] << 16 | b[1] << 8 | b[0];
    }

    // String i of the table at `table`: its length and offset, and a NUL
    // right after it.
    std::optional<std::string_view> String(std::uint64_t table, std::uint64_t i) const
    {
        const auto length = Word(table + 8 * i);
        const auto offset = Word(table + 8 * i + 4);
        if (!length || !offset) return std::nullopt;
        const std::uint64_t end = std::uint64_t{*offset} + *length;
        if (end >= bytes_.size() || bytes_[end] != '\0') return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

// A header field's value, up to the end of its line: "Plural-Forms".
std::string_view HeaderField(std::string_view header, std::string_view name)
{
    std::size_t start = 0;
    while (start < header.size()) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        const std::string_view line = header.substr(start, end - start);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
            return line.substr(name.size() + 1);
        start = end + 1;
    }
    return {};
}

// "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2);"
std::string_view Setting(std::string_view field, std::string_view name)
{
    for (std::size_t at = field.find(name); at != std::string_view::npos; at = field.find(name, at + 1)) {
        if (at > 0 && field[at - 1] != ' ' && field[at - 1] != ';' && field[at - 1] != '\t') continue;
        std::size_t value = at + name.size();
        while (value < field.size() && field[value] == ' ') ++value;
        if (value == field.size() || field[value] != '=') continue;
        const std::string_view rest = field.substr(value + 1);
        return rest.substr(0, rest.find(';'));
    }
    return {};
}

} // namespace

std::optional<Catalog> Catalog::Read(std::string_view bytes)
{
    if (bytes.size() < 28) return std::nullopt;
    // msgfmt writes in the byte order of its machine, and the magic number
    // read the other way round tells a file of the other order.
    const std::optional<std::uint32_t> magic = MoFile(bytes, false).Word(0);
    if (magic != kMagic && magic != kSwappedMagic) return std::nullopt;
    const MoFile file(bytes, magic == kSwappedMagic);
    // Major revisions 0 and 1 share this layout; minor ones only add.
    const auto revision = file.Word(4);
    const auto count = file.Word(8);
    const auto originals = file.Word(12);
    const auto translations = file.Word(16);
    if (!revision || (*revision >> 16) > 1 || !count || !originals || !translations) return std::nullopt;
    // Each entry takes 16 bytes of tables: a count beyond the file is a lie.
    if (*count > bytes.size() / 16) return std::nullopt;

    Catalog catalog;
    catalog.entries_.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = file.String(*originals, i);
        const auto translation = file.String(*translations, i);
        if (!original || !translation) return std::nullopt;
        // A sentence with a count is filed as "singular\0plural".
        const std::string_view key = original->substr(0, original->find('\0'));
        if (key.empty()) {
            const std::string_view plural = HeaderField(*translation, "Plural-Forms");
            const std::string_view forms = Setting(plural, "nplurals");
            const std::string_view expression = Setting(plural, "plural");
            std::uint64_t number = 0;
            bool digits = !forms.empty();
            for (char ch : forms) {
                if (ch == ' ') continue;
                if (ch < '0' || ch > '9' || number > 1000) digits = false;
                else number = number * 10 + static_cast<std::uint64_t>(ch - '0');
            }
            // As gettext does: a header it cannot read gives English's rule.
            if (auto rule = PluralRule::Parse(expression); rule && digits && number > 0) {
                catalog.rule_ = std::move(*rule);
                catalog.pluralForms_ = number;
            }
            continue;
        }
        std::vector<std::string> texts;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = std::min(translation->find('\0', start), translation->size());
            texts.emplace_back(translation->substr(start, end - start));
            if (end == translation->size()) break;
            start = end + 1;
        }
        catalog.entries_.emplace(std::string(key), std::move(texts));
    }
    return catalog;
}

const char* Catalog::Find(std::string_view original) const
{
    const auto found = entries_.find(original);
    return found == entries_.end() ? nullptr : found->second.front().c_str();
}

const char* Catalog::FindPlural(std::string_view singular, std::uint64_t n) const
{
    const auto found = entries_.find(singular);
    if (found == entries_.end()) return nullptr;
    std::uint64_t index = rule_.Index(n);
    // gettext's way with a rule that names a form beyond the catalog's count.
    if (index >= pluralForms_) index = 0;
    return index < found->second.size() ? found->second[index].c_str() : nullptr;
}

} // namespace brevanta
