/// The cloud-save document: a snapshot of chosen preferences, in three ordered lists.
#pragma once

#include "game/core/RemoteDocument.h"

#include <vector>

namespace game {

struct BasePref {
    std::string Key;
};

struct IntegerPref : BasePref {
    int Value = 0;
};

struct FloatPref : BasePref {
    float Value = 0;
};

struct StringPref : BasePref {
    std::string Value;
};

struct SerializedPrefs {
    /// A missing list is empty and other members are ignored. Throws when anything else does not fit.
    static SerializedPrefs FromJson(const Json& document);
    std::string ToJson() const;

    /// These add a key with its stored value, or with `fallback` when it has none.
    void AddInt(const std::string& key, int fallback = 0);
    void AddString(const std::string& key, const std::string& fallback = "");
    /// Writes every entry to the preferences, in order.
    void Store() const;

    std::vector<IntegerPref> IntegerPrefs;
    std::vector<FloatPref> FloatPrefs;
    std::vector<StringPref> StringPrefs;
};

} // namespace game
