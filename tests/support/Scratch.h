/// A folder and an environment variable that last as long as a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace support {

struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "eonfront-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

class ScratchVariable {
public:
    /// A null value unsets it.
    ScratchVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    ~ScratchVariable() { Set(before ? before->c_str() : nullptr); }

private:
    void Set(const char* value) { value ? setenv(name, value, true) : unsetenv(name); }

    const char* name;
    std::optional<std::string> before;
};

} // namespace support
