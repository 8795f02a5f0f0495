/*
 * Runs a play script line by line: the first word picks a command, and the rest are its arguments.
 * Words takes them from the left and throws when one is missing or malformed. RunLine carries the
 * command out through the player, the autoplayer, the monkey or the preferences, and Run adds the
 * line's number and text to whatever error comes out.
 */
#include "playtest/Script.h"

#include "engine/Preferences.h"
#include "engine/graphics/Camera.h"
#include "playtest/Monkey.h"
#include "playtest/Screen.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace playtest {
namespace {

template <class T>
std::optional<T> TryNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is no number although its start would parse, and
    // neither is an empty text.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The words of a line, taken from the left.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) { Trim(); }

    bool IsEmpty() const { return rest.empty(); }
    // On a last word find gives npos, and substr then takes all that is left.
    bool StartsWithNumber() const { return TryNumber<double>(rest.substr(0, rest.find(' '))).has_value(); }

    std::string Word() { return Take(rest.find(' ')); }
    std::string Rest() { return Take(rest.size()); }

    double Number() {
        const std::string word = Word();
        const auto number = TryNumber<double>(word);
        // Written as a negation so that NaN, which from_chars can read, is refused too. The upper
        // bound also keeps the casts to int in RunLine within range.
        if (!number || !(*number >= 0 && *number < 1e9))
            throw std::runtime_error("expected a number from 0 up, not " + word);
        return *number;
    }

    /// Scripts count pixels of the 1080 x 1920 screen from its top left.
    engine::Vec2 Point() {
        // Declared in this order because each call takes the next word. The pixel 540 960 becomes
        // (0, 0), and 0 0 becomes (-540, 960).
        const double x = Number(), y = Number();
        return {x - engine::SCREEN_SIZE.x / 2, engine::SCREEN_SIZE.y / 2 - y};
    }

    platform::PreferenceValue Value() {
        const std::string text = Rest();
        // The size check stops a lone quote from serving as both ends.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
        // Whole numbers are tried first, so 5 is kept as an integer and only something like 5.5
        // becomes a double.
        if (const auto whole = TryNumber<std::int64_t>(text)) return *whole;
        if (const auto real = TryNumber<double>(text)) return *real;
        throw std::runtime_error("expected a number or a text in quotes, not " + text);
    }

private:
    std::string Take(std::size_t length) {
        if (rest.empty()) throw std::runtime_error("the line ends too soon");
        const std::string taken(rest.substr(0, length));
        // Removes what was really taken, since length may be npos, which substr clamps but
        // remove_prefix does not.
        rest.remove_prefix(taken.size());
        Trim();
        return taken;
    }

    void Trim() {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
    }

    // A view into the caller's line, which must outlive this object. It is trimmed after each
    // take, so blanks alone never count as words left.
    std::string_view rest;
};

std::string Plain(const platform::PreferenceValue& value) {
    // Expect compares the results of this, so types do not matter: a stored integer 5 equals the
    // text "5".
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string Stored(const std::string& key) {
    const auto entry = engine::Prefs().All().find(key);
    return entry == engine::Prefs().All().end() ? "" : Plain(entry->second);
}

} // namespace

std::ifstream Script::Open(const std::string& path) {
    std::error_code error;
    // The error code keeps a missing path from throwing here; opening it below fails instead and
    // gives the reason. Folders are refused first because some systems let a stream open one.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) throw std::runtime_error(path + " is a folder; give a script's file");
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot read the script {}: {}", path, std::strerror(errno)));
    return file;
}

void Script::Run(std::istream& lines) {
    std::string line;
    int number = 1;
    for (; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const StartRefused&) {
            throw;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
    // Tells a failed read from the plain end of the script; both end the loop.
    if (lines.bad()) throw std::runtime_error(fmt::format("line {}: the script stopped reading here", number));
}

void Script::RunLine(const std::string& line) {
    Words words(line);
    // A blank line is treated as a comment.
    const std::string command = words.IsEmpty() ? "#" : words.Word();
    if (command.starts_with('#')) return;
    // These two leave the game unstarted, so a script can arrange preferences and the network
    // before its first other command starts it.
    if (command != "set" && command != "network") player.Start();

    if (command == "wait") {
        player.Wait(words.Number());
    } else if (command == "until") {
        const std::string name = words.Word();
        words.IsEmpty() ? player.Until(name) : player.Until(name, words.Number());
    } else if (command == "tap") {
        words.StartsWithNumber() ? player.Tap(words.Point()) : player.Tap(words.Word());
    } else if (command == "drag") {
        // Read in its own statement, because the order of two calls among the arguments would be
        // unspecified and could swap the ends.
        const engine::Vec2 from = words.Point();
        player.Drag(from, words.Point());
    } else if (command == "type") {
        player.Type(words.Rest());
    } else if (command == "see") {
        out << DescribeScreen();
    } else if (command == "shot") {
        player.Shot(words.Rest());
    } else if (command == "get") {
        const std::string key = words.Word();
        out << key << '=' << Stored(key) << '\n';
    } else if (command == "expect") {
        const std::string key = words.Word();
        if (Stored(key) != Plain(words.Value())) throw std::runtime_error(fmt::format("found \"{}\"", Stored(key)));
    } else if (command == "set") {
        const std::string key = words.Word();
        engine::Prefs().Set(key, words.Value());
    } else if (command == "background") {
        player.Background(words.Number());
    } else if (command == "network") {
        const std::string state = words.Word();
        if (state != "on" && state != "off") throw std::runtime_error("expected on or off");
        player.Game().Http().SetReachable(state == "on");
    } else if (command == "autoplay") {
        // A fraction is cut off, so 2.9 plays 2 battles. The same autoplayer serves the stranger
        // command, so its battle numbers run on across both.
        autoplay.PlayBattles(int(words.Number()));
    } else if (command == "stranger") {
        autoplay.PlayBattles(int(words.Number()), Autoplay::Style::Stranger);
    } else if (command == "monkey") {
        RunMonkey(player, random, words.Number());
    } else {
        throw std::runtime_error("no such command");
    }
    // Checked after the command has acted: "tap 100 200 300" taps first and then fails on the 300.
    if (!words.IsEmpty()) throw std::runtime_error("unexpected " + words.Rest());
    // Flushed after each command, so that what was printed is not lost if a later one crashes.
    out.flush();
}

} // namespace playtest
