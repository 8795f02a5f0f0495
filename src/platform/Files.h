/// The player's own folder. Paths are relative to it, use '/', and never lead out of it. Safe on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    /// Ends the name of the unfinished file that a Write leaves behind when the process dies in it.
    static constexpr std::string_view DRAFT_SUFFIX = ".part";

    virtual ~Files() = default;

    /// What ReadAtMost found at a path.
    struct Contents {
        bool found = false;              ///< Something has that name, even a link that leads nowhere.
        std::optional<std::string> text; ///< Of a regular file, or of a link to one, within the limit.
        std::string problem;             ///< Why what was found was not read, as "a folder" or "a pipe".
    };

    virtual bool Exists(std::string_view path) const = 0;
    /// Null unless it is a regular file, or a link to one, that could be read whole.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// Reads no more than `largest` + 1 bytes, and opens nothing that could wait for a writer.
    virtual Contents ReadAtMost(std::string_view path, std::size_t largest) const = 0;
    /// The paths of the files directly in a folder, in no order; none when it does not exist.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// Creates missing folders. The file is replaced whole or not at all.
    virtual bool Write(std::string_view path, std::string_view contents) = 0;
    virtual bool Append(std::string_view path, std::string_view contents) = 0;
    virtual bool CreateFolder(std::string_view path) = 0;
    virtual bool Remove(std::string_view path) = 0;
};

} // namespace platform
