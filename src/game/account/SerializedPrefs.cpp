#include "game/account/SerializedPrefs.h"

#include "game/core/Utilities.h"

#include <nlohmann/json.hpp>

namespace game {

using OrderedJson = nlohmann::ordered_json;

namespace {

template <class Entry>
void ReadList(const Json& document, const char* name, std::vector<Entry>& list) {
    if (!document.contains(name)) return;
    for (const Json& record : ArrayOf(document.at(name))) {
        Entry& entry = list.emplace_back();
        record.at("Key").get_to(entry.Key);
        const Json& value = record.at("Value");
        if constexpr (std::same_as<Entry, IntegerPref>) {
            const auto number = value.get<double>();
            entry.Value = Utilities::ConvertTo<int>(number);
            if (entry.Value != number) throw std::runtime_error("a value is not a 32-bit integer");
        } else {
            value.get_to(entry.Value);
        }
    }
}

template <class Entry>
OrderedJson WriteList(const std::vector<Entry>& list) {
    OrderedJson records = OrderedJson::array();
    for (const Entry& entry : list) records.push_back({{"Key", entry.Key}, {"Value", entry.Value}});
    return records;
}

} // namespace

SerializedPrefs SerializedPrefs::FromJson(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("expected an object");
    SerializedPrefs prefs;
    ReadList(document, "IntegerPrefs", prefs.IntegerPrefs);
    ReadList(document, "FloatPrefs", prefs.FloatPrefs);
    ReadList(document, "StringPrefs", prefs.StringPrefs);
    return prefs;
}

std::string SerializedPrefs::ToJson() const {
    const OrderedJson document{{"IntegerPrefs", WriteList(IntegerPrefs)},
                               {"FloatPrefs", WriteList(FloatPrefs)},
                               {"StringPrefs", WriteList(StringPrefs)}};
    return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

void SerializedPrefs::AddInt(const std::string& key, int fallback) {
    IntegerPrefs.push_back({{key}, Prefs().GetInt(key, fallback)});
}

void SerializedPrefs::AddString(const std::string& key, const std::string& fallback) {
    StringPrefs.push_back({{key}, Prefs().GetString(key, fallback)});
}

void SerializedPrefs::Store() const {
    for (const IntegerPref& entry : IntegerPrefs) Prefs().SetInt(entry.Key, entry.Value);
    for (const FloatPref& entry : FloatPrefs) Prefs().SetFloat(entry.Key, entry.Value);
    for (const StringPref& entry : StringPrefs) Prefs().SetString(entry.Key, entry.Value);
}

} // namespace game
