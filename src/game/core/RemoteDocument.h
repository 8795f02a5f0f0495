/// The JSON documents of the remote configuration, each with a local text of the same name in data/remote/.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace game {

using Json = nlohmann::json;
/// Gives the text of a remote-configuration key.
using DocumentSource = std::function<std::string(const std::string& key)>;
/// Reads the document of a key and hands it to `apply`: LoadDocument on some source, or LoadLocalDocument.
using DocumentLoader = std::function<void(const std::string& key, const std::function<void(const Json&)>& apply)>;

/// The shipped text that stands in for a remote value. Its file must exist: a missing one is a data error.
std::string LocalDocument(const std::string& key);

/// Parses the text and hands it to `apply`, which checks all of it before it changes anything and throws if it does
/// not fit. A document that fails is logged with its key, and false is returned.
bool LoadDocument(const std::string& key, const std::string& text, const std::function<void(const Json&)>& apply);

/// Parses the shipped text of a key and hands it to `apply` as LoadDocument does; but a text that does not parse or
/// does not fit is a data error that names its file.
void LoadLocalDocument(const std::string& key, const std::function<void(const Json&)>& apply);

/// A JSON number as an int, its fraction dropped. Throws for anything else, or for one too large.
int WholeNumber(const Json& number);
/// The same for an object's member; a missing one is 0. This and the readers of members below throw, naming the
/// member, when the value is not an object or the member is not of their kind.
int WholeNumber(const Json& object, const char* member);
/// An object's member, which must be a number from `least` to the largest int, its fraction kept; a missing one is
/// `least`.
double NumberAtLeast(const Json& object, const char* member, double least);
/// An object's member that must be true or false; a missing one is `fallback`.
bool JsonFlag(const Json& object, const char* member, bool fallback = false);
/// An object's member that must be a text; a missing one is `fallback`.
std::string JsonText(const Json& object, const char* member, const std::string& fallback = "");
/// An object's member that must be an array; a missing one is empty.
Json JsonList(const Json& object, const char* member);
/// The value, which must be an array.
const Json& ArrayOf(const Json& value);

} // namespace game
