/// Player-facing texts in every language. The term "common/cancel" is the entry `cancel` of data/text/common.yaml,
/// which has a text for each language of the settings. "{[x]}" in a text stands for the parameter x.
#pragma once

#include "engine/AppLocal.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Data;
class Fields;

/// Names and values, in the order in which they are filled in.
using TermParameters = std::vector<std::pair<std::string, std::string>>;

class Term {
public:
    Term() = default;
    explicit Term(const std::string& name);
    void Load(const Data& name);

    explicit operator bool() const { return entry; }
    bool operator==(const Term&) const = default;

    /// In the current language; "" for no term. A placeholder without a parameter stays as it is.
    std::string Translate(const TermParameters& parameters = {}) const;

private:
    const Data* entry = nullptr;
};

struct Language {
    void Describe(Fields& fields);

    std::string code;
    std::string name;
};

/// The settings' languages. The texts may have more, each of those in the shipped settings.
struct LanguageSettings {
    void Describe(Fields& fields);

    std::vector<Language> languages;
};

class Localization {
public:
    /// Starts in the stored language, else the device's, else the first.
    Localization();

    const std::vector<Language>& Languages() const { return languages; }
    const Language& Current() const { return languages[current]; }
    /// A region in brackets, as in "English (Canada)", is dropped to find a match.
    bool HasLanguage(std::string_view name) const { return IndexOf(name) < languages.size(); }
    /// A code that a text may have: one of the settings' languages, or of the shipped settings' languages.
    bool IsKnownCode(std::string_view code) const { return std::ranges::find(knownCodes, code) != knownCodes.end(); }
    /// Stores the choice. An unknown name changes nothing.
    void SetLanguage(std::string_view name);

    /// Fails on a term whose languages are not those of the settings: at the term, unless the list of languages is
    /// the player's own, which is then at fault.
    [[noreturn]] void RefuseTerm(const Data& entry, const std::string& problem) const;

private:
    std::size_t IndexOf(std::string_view name) const;

    std::vector<Language> languages;
    std::vector<std::string> knownCodes;
    std::size_t current = 0;
    std::string ownListAt; ///< "file:line" of a list of languages that overrides the shipped one; else empty.
};

inline Localization& Locale() {
    return AppLocal<Localization>();
}

/// Replaces every "{[name]}" by its value.
std::string FillParameters(std::string text, const TermParameters& parameters);

} // namespace engine
