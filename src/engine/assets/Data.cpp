#include "engine/assets/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace engine {
namespace {

void MergeChildren(std::vector<Data>& children, const std::vector<Data>& others) {
    const std::size_t inherited = children.size();
    for (const Data& other : others) {
        const Data* name = other.Find("name");
        const auto last = children.begin() + std::ptrdiff_t(inherited);
        const auto same = std::find_if(children.begin(), last, [&](const Data& child) {
            return name && child.Find("name") && child.Find("name")->text == name->text;
        });
        if (same != last)
            same->Merge(other);
        else
            children.push_back(other);
    }
}

/// Why a file is not UTF-8 text, and at which line: a control character other than tab and line ends, a carriage
/// return that ends a line alone (a file would read as its first line), or a sequence that is broken, longer than
/// needed, or stands for a surrogate or for more than U+10FFFF.
std::optional<std::pair<int, std::string_view>> FirstNotText(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') ++line;
        if (byte == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return std::pair(line, "a line ends in a carriage return alone; save it with line feeds at the line ends");
        if (byte < 0x80) {
            if (byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t')
                return std::pair(line, "not text: it holds a byte that is neither UTF-8 nor a line's");
            ++i;
            continue;
        }
        const std::size_t length = byte >= 0xf0 && byte < 0xf5 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc2 ? 2 : 0;
        const auto next = [&] { return i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u; };
        // The second byte's range that each lead allows, as Unicode's table of well-formed sequences has it.
        const bool secondFits = byte == 0xe0   ? next() >= 0xa0
                                : byte == 0xed ? next() < 0xa0
                                : byte == 0xf0 ? next() >= 0x90
                                : byte == 0xf4 ? next() < 0x90
                                               : true;
        bool broken = length == 0 || byte >= 0xf5 || i + length > text.size() || !secondFits;
        for (std::size_t k = 1; !broken && k < length; ++k)
            broken = (static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80;
        if (broken) return std::pair(line, "not text: it holds a byte that is neither UTF-8 nor a line's");
        i += length;
    }
    return std::nullopt;
}

/// The offset just past the quoted text that starts at `from` (with ' or "), or none when the file ends first.
std::optional<std::size_t> QuoteEnd(std::string_view text, std::size_t from) {
    const char quote = text[from];
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        if (quote == '"' && text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            if (quote == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return std::nullopt;
}

/// What the parser's complaint means to whoever wrote the file.
std::string PlainWords(const YAML::Exception& error, std::string_view text) {
    std::string_view line = text;
    for (int skipped = 0; skipped < error.mark.line && line.find('\n') != line.npos; ++skipped)
        line.remove_prefix(line.find('\n') + 1);
    line = line.substr(0, line.find('\n'));
    const std::string_view indent = line.substr(0, line.find_first_not_of(" \t"));
    if (indent.find('\t') != indent.npos || error.msg == YAML::ErrorMsg::TAB_IN_INDENTATION)
        return "a tab in the indent; indent with spaces";
    if (error.msg.starts_with(YAML::ErrorMsg::INVALID_ESCAPE))
        return fmt::format("\\{} is no escape in double quotes; write \\\\ for a backslash, or use single quotes",
                           error.msg.substr(std::string_view(YAML::ErrorMsg::INVALID_ESCAPE).size()));
    if (error.msg == YAML::ErrorMsg::MAP_VALUE || error.msg == YAML::ErrorMsg::MAP_KEY)
        return "a key or value out of place: check the indent, and quote a text that holds \": \"";
    if (error.msg == YAML::ErrorMsg::END_OF_MAP_FLOW || error.msg == YAML::ErrorMsg::END_OF_SEQ_FLOW)
        return "a { or [ that is not closed";
    if (error.msg == YAML::ErrorMsg::UNKNOWN_TOKEN) return "@ and ` cannot begin a value; put the text in quotes";
    if (error.msg == YAML::ErrorMsg::END_OF_MAP || error.msg == YAML::ErrorMsg::END_OF_SEQ) {
        // The parser stopped at what could not follow: a list's item among keys, a key among a list's items, or more
        // text after a closing quote on the same line.
        const auto column = std::min(std::size_t(std::max(error.mark.column, 0)), line.size());
        const std::string_view before = line.substr(0, column), after = line.substr(column);
        const std::size_t lastBefore = before.find_last_not_of(" \t");
        if (lastBefore != before.npos && (before[lastBefore] == '\'' || before[lastBefore] == '"'))
            return "the text goes on after its closing quote; quote all of it, and write '' for a ' inside single "
                   "quotes";
        if (after.starts_with('-') && (after.size() == 1 || after[1] == ' '))
            return "a list's item among keys with values; check the indent";
        if (error.msg == YAML::ErrorMsg::END_OF_SEQ) return "keys with values among a list's items; check the indent";
        return "out of place among the keys above it; check the indent";
    }
    return "not read as YAML: " + error.msg;
}

/// Builds a Data from the parser's events as they come, so that a file is read once. Anchors and aliases are refused
/// before anything is built, since a few lines of them can stand for more data than the machine holds; so is a second
/// document, which would otherwise be dropped.
class Builder final : public YAML::EventHandler {
public:
    Builder(Data& root, std::string_view text) : root(root), text(text) {}

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (documents++ != 1) return;
        if (text.substr(std::size_t(std::max(mark.pos, 0))).starts_with("---"))
            Refuse(mark, "a second document; a file holds one, without `---` between parts");
        // Without `---`, the parser ends the first document where a line no longer fits the top level.
        Refuse(mark, fmt::format("this line does not go on the {} above it; the top of a file is one list or one set "
                                 "of keys, so check the indent",
                                 root.IsList()  ? "list"
                                 : root.IsMap() ? "keys"
                                                : "value"));
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(mark, anchor, Data::Kind::Null); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { RefuseAnchor(mark); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        RefuseUnclosedQuote(mark, tag);
        if (!open.empty() && open.back().data->IsMap() && !open.back().key) {
            if (anchor != YAML::NullAnchor) RefuseAnchor(mark);
            open.back().key = value;
            open.back().keyMark = mark;
            return;
        }
        Add(mark, anchor, Data::Kind::Scalar).text = value;
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({&Add(mark, anchor, Data::Kind::List)});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({&Add(mark, anchor, Data::Kind::Map)});
    }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        Data* data;                     ///< The innermost open one is the only one that grows, so these stay put.
        std::optional<std::string> key; ///< Of a map: read, and waiting for its value.
        YAML::Mark keyMark;
        std::unordered_set<std::string> keys;
    };

    [[noreturn]] void Refuse(const YAML::Mark& mark, std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", *root.file, mark.line + 1, problem));
    }
    /// The parser takes a quote that is never closed as a text that runs to the end of the file, and the rest of the
    /// file goes unread.
    void RefuseUnclosedQuote(const YAML::Mark& mark, const std::string& tag) const {
        const auto at = std::size_t(mark.pos);
        if (tag != "!" || at >= text.size() || (text[at] != '"' && text[at] != '\'')) return;
        if (!QuoteEnd(text, at))
            Refuse(mark, fmt::format("a {} that is not closed; the text runs to the end of the file",
                                     text[at] == '"' ? "double quote" : "single quote"));
    }
    [[noreturn]] void RefuseAnchor(const YAML::Mark& mark) const {
        Refuse(mark, "anchors (&) and aliases (*) are not taken here; write each value out");
    }

    /// The parsed files stay loaded for the process, so a list or map keeps no room beyond its items.
    void Close() {
        open.back().data->items.shrink_to_fit();
        open.pop_back();
    }

    Data& Add(const YAML::Mark& mark, YAML::anchor_t anchor, Data::Kind kind) {
        if (anchor != YAML::NullAnchor) RefuseAnchor(mark);
        if (open.empty()) {
            root.kind = kind;
            return root;
        }
        Open& parent = open.back();
        if (parent.data->IsMap() && !parent.key) Refuse(mark, "a key must be a plain word, not a list, map or null");
        Data& item = parent.data->items.emplace_back();
        item.file = root.file;
        item.kind = kind;
        if (parent.data->IsMap()) {
            item.key = std::move(*parent.key);
            parent.key.reset();
            item.line = parent.keyMark.line + 1;
            if (!parent.keys.insert(item.key).second) item.Fail("given twice");
        } else {
            item.key = parent.data->key;
            item.line = mark.line + 1;
        }
        return item;
    }

    Data& root;
    std::string_view text;
    std::vector<Open> open;
    int documents = 0;
};

} // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
    Data data;
    data.file = std::make_shared<std::string>(fileName);
    data.line = 1;
    CheckText(yaml, fileName);
    std::istringstream text(yaml);
    try {
        YAML::Parser parser(text);
        Builder builder(data, yaml);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::DeepRecursion& error) {
        throw DataError(fmt::format("{}:{}: nested too deeply", fileName, error.mark.line + 1));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, PlainWords(error, yaml)));
    }
    return data;
}

void Data::CheckText(std::string_view text, const std::string& fileName) {
    if (const auto problem = FirstNotText(text))
        throw DataError(fmt::format("{}:{}: {}", fileName, problem->first, problem->second));
}

Data Data::ParsePlain(const std::string& yaml, const std::string& fileName) {
    return Parse(yaml, fileName);
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsNull())
        Fail(IsScalar() ? fmt::format("expected a list, not the single value \"{:.40}\"", text)
                        : "expected a list, not keys with values");
    return items;
}

std::span<const Data> Data::Entries() const {
    if (!IsMap() && !IsNull())
        Fail(IsScalar() ? fmt::format("expected keys with values, not the single value \"{:.40}\"", text)
                        : "expected keys with values, not a list");
    return items;
}

const Data* Data::Find(std::string_view entryKey) const {
    if (!IsMap()) return nullptr;
    const auto entry = std::ranges::find(items, entryKey, &Data::key);
    return entry == items.end() ? nullptr : &*entry;
}

const Data& Data::At(std::string_view entryKey) const {
    const Data* entry = Find(entryKey);
    if (!entry) Fail(fmt::format("`{}` is missing", entryKey));
    return *entry;
}

Data Data::Take(std::string_view entryKey) {
    Data* entry = Find(entryKey);
    if (!entry) return {};
    Data taken = std::move(*entry);
    items.erase(items.begin() + (entry - items.data()));
    return taken;
}

void Data::Merge(const Data& other) {
    if (IsList() && other.IsList() && key == "children") {
        MergeChildren(items, other.items);
    } else if (IsMap() && other.IsMap()) {
        for (const Data& entry : other.items) {
            if (Data* own = Find(entry.key))
                own->Merge(entry);
            else
                items.push_back(entry);
        }
        file = other.file;
        line = other.line;
    } else {
        *this = other;
    }
}

void Data::Fail(std::string_view problem) const {
    const std::string& name = parameter ? *parameter : key;
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, name, name.empty() ? "" : ": ", problem));
}

} // namespace engine
