#include "engine/assets/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace engine {
namespace {

void Convert(const YAML::Node& node, Data& data) {
    if (node.IsScalar()) {
        data.kind = Data::Kind::Scalar;
        data.text = node.Scalar();
        return;
    }
    if (!node.IsSequence() && !node.IsMap()) return;
    data.kind = node.IsMap() ? Data::Kind::Map : Data::Kind::List;
    data.items.reserve(node.size());
    std::unordered_set<std::string_view> keys; // Views of the keys in `node`, which outlives this call.
    for (const auto& entry : node) {
        Data item;
        item.file = data.file;
        item.key = node.IsMap() ? entry.first.Scalar() : data.key;
        item.line = (node.IsMap() ? entry.first.Mark() : entry.Mark()).line + 1;
        if (node.IsMap() && !keys.insert(entry.first.Scalar()).second) item.Fail("given twice");
        Convert(node.IsMap() ? entry.second : static_cast<const YAML::Node&>(entry), item);
        data.items.push_back(std::move(item));
    }
}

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

/// Finds the first anchor or alias of a text, and the start of a second document, before any of it is built.
class FirstAnchor final : public YAML::EventHandler {
public:
    std::optional<YAML::Mark> found;
    std::optional<YAML::Mark> secondDocument;

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (documents++ == 1) secondDocument = mark;
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Check(mark, anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Note(mark); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string&) override {
        Check(mark, anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Check(mark, anchor);
    }
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Check(mark, anchor);
    }
    void OnMapEnd() override {}

private:
    int documents = 0;

    void Check(const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) Note(mark);
    }
    void Note(const YAML::Mark& mark) {
        if (!found) found = mark;
    }
};

} // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
    Data data;
    data.file = std::make_shared<std::string>(fileName);
    data.line = 1;
    try {
        Convert(YAML::Load(yaml), data);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return data;
}

Data Data::ParsePlain(const std::string& yaml, const std::string& fileName) {
    std::istringstream text(yaml);
    FirstAnchor anchors;
    try {
        for (YAML::Parser parser(text);
             !anchors.found && !anchors.secondDocument && parser.HandleNextDocument(anchors);) {
        }
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    if (anchors.found)
        throw DataError(fmt::format("{}:{}: anchors (&) and aliases (*) are not taken here; write each value out",
                                    fileName, anchors.found->line + 1));
    if (anchors.secondDocument)
        throw DataError(fmt::format("{}:{}: a second document; this file holds one, without `---` between parts",
                                    fileName, anchors.secondDocument->line + 1));
    return Parse(yaml, fileName);
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

std::span<const Data> Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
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
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, key, key.empty() ? "" : ": ", problem));
}

} // namespace engine
