/*
 * Looks up terms in the text files and picks the language in which they are shown. A term is
 * checked against all the settings' languages when it loads, so a later change of language cannot
 * meet a missing text. It keeps only a pointer to its entry, and Translate asks for the current
 * language at each call, so terms need no reloading after SetLanguage.
 */
#include "engine/localization/Localization.h"

#include "engine/Preferences.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Fields.h"
#include "platform/Device.h"

#include <fmt/core.h>

namespace engine {
namespace {
constexpr std::string_view LANGUAGE_KEY = "Language";
}

Term::Term(const std::string& name) {
    Load(Data::Parse(name, name));
}

void Term::Load(const Data& name) {
    // The last slash parts file from entry: "menu/shop/buy" is `buy` in text/menu/shop.yaml.
    // Without a slash, npos + 1 wraps to 0 and the whole name serves as both.
    const std::size_t slash = name.Text().rfind('/');
    const Data* file = GameData().FindYaml("text/" + name.text.substr(0, slash) + ".yaml");
    entry = file ? file->Find(name.text.substr(slash + 1)) : nullptr;
    if (!entry) name.Fail("no term named " + name.text);
    for (const Language& language : Locale().Languages()) {
        if (const Data& languages = GameData().AllSettings().At("languages"); !entry->Find(language.code))
            Locale().RefuseTerm(*entry, fmt::format("no text in {}, a language that the languages of {}:{} list",
                                                    language.code, *languages.file, languages.line));
        entry->At(language.code).Text();
    }
    // The other way round: a text may have more languages than the settings list, but only known
    // ones.
    for (const Data& text : entry->items)
        if (!Locale().IsKnownCode(text.key)) entry->Fail("unknown language, or a comma outside quotes");
}

std::string Term::Translate(const TermParameters& parameters) const {
    return entry ? FillParameters(entry->At(Locale().Current().code).text, parameters) : "";
}

void Language::Describe(Fields& fields) {
    fields.Required(NAMED(code, name));
}

void LanguageSettings::Describe(Fields& fields) {
    fields.Required(NAMED(languages));
    // Localization falls back to index 0, which needs a first language.
    fields.Check(!languages.empty(), "languages", "at least one is needed");
}

Localization::Localization() : languages(Settings<LanguageSettings>().languages) {
    const Data& shipped = GameData().Yaml("settings.yaml").At("languages");
    // Codes in both lists are added twice, which does not matter for a mere lookup.
    for (const Data& language : shipped.Items()) knownCodes.push_back(language.At("code").Text());
    for (const Language& language : languages) knownCodes.push_back(language.code);
    // A list from another file than the shipped one is an override; its place is kept for
    // RefuseTerm's message.
    if (const Data& setting = GameData().AllSettings().At("languages"); setting.file != shipped.file)
        ownListAt = fmt::format("{}:{}", setting.file ? *setting.file : "?", setting.line);
    // IndexOf gives languages.size() for no match, so each fallback below runs only if the one
    // before it found nothing.
    current = IndexOf(Prefs().GetString(LANGUAGE_KEY));
    if (current == languages.size())
        current = std::ranges::find(languages, Platform().device->Info().language, &Language::code) - languages.begin();
    if (current == languages.size()) current = 0;
}

void Localization::SetLanguage(std::string_view name) {
    if (!HasLanguage(name)) return;
    current = IndexOf(name);
    // Stores the name as listed: "English (Canada)" is saved as "English".
    Prefs().SetString(LANGUAGE_KEY, Current().name);
}

void Localization::RefuseTerm(const Data& entry, const std::string& problem) const {
    if (ownListAt.empty()) entry.Fail(problem);
    throw DataError(fmt::format("{}: languages: they do not fit the texts, as at {}:{}: {}: {}", ownListAt, *entry.file,
                                entry.line, entry.key, problem));
}

std::size_t Localization::IndexOf(std::string_view name) const {
    // Without a bracket find gives npos, and substr keeps the whole name.
    return std::ranges::find(languages, name.substr(0, name.find(" (")), &Language::name) - languages.begin();
}

std::string FillParameters(std::string text, const TermParameters& parameters) {
    for (const auto& [name, value] : parameters) {
        const std::string placeholder = "{[" + name + "]}";
        // Goes on behind the inserted value, so a value that holds its own placeholder cannot loop
        // forever. Parameters later in the list are still filled in inside values inserted
        // earlier, so their order matters.
        for (std::size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace engine
