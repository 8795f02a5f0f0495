/// A value of a YAML file, which remembers where it was written.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A mistake in a data file. The message begins with file, line and key.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Anchors and aliases are refused, since a few lines of them can stand for more data than the machine holds, and
    /// so is a second document, which would otherwise be dropped; so are bytes that are not UTF-8 text, line ends of a
    /// carriage return alone and a quote that is never closed, after which the rest of the file would go unread.
    /// Whatever does not read fails in plain words at its line.
    static Data Parse(const std::string& yaml, const std::string& fileName);
    /// Fails, at its line, on a file that is not UTF-8 text with line feeds at the line ends, as Parse does.
    static void CheckText(std::string_view text, const std::string& fileName);
    /// The same, for a file that a player may edit.
    static Data ParsePlain(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// These three fail on a value of another kind; null counts as an empty list or map.
    const std::string& Text() const;
    std::span<const Data> Items() const;
    std::span<const Data> Entries() const;

    const Data* Find(std::string_view entryKey) const;
    Data* Find(std::string_view entryKey) { return const_cast<Data*>(std::as_const(*this).Find(entryKey)); }
    /// Fails when the key is missing.
    const Data& At(std::string_view entryKey) const;
    /// Removes an entry and returns it; null when there is none.
    Data Take(std::string_view entryKey);

    /// Lays `other` over this value: maps merge key by key, `children` lists by name, and anything else is replaced.
    void Merge(const Data& other);

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    int line = 0;    ///< Beside the kind, where the two fill one word of the many nodes that data loads.
    std::string key; ///< In its map; the items of a list share the list's.
    /// Of a value that a template's parameter put under `key`: the parameter's name, which is what its author wrote,
    /// and so what a message names. Shared, as `file` is.
    std::shared_ptr<const std::string> parameter;
    std::string text;
    std::vector<Data> items; ///< Of a list or a map, in file order.
    std::shared_ptr<const std::string> file;
    /// Of a node built from templates: their files, since a mistake of the node may be theirs. Shared, as `file` is,
    /// since every node of the data carries the field.
    std::shared_ptr<const std::string> uses;
};

} // namespace engine
