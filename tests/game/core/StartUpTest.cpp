#include "support/GameTest.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;

/// Whole-game start-ups on a copy of the shipped data, with one thing in it or in the profile broken.
class StartUpTest : public support::GameTest {
protected:
    StartUpTest() : shipped(options.data) { options.data = data.path; }

    static std::string Read(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return std::move(text).str();
    }

    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    /// Why the game would not start; "" when it reached the home page.
    std::string StartFailure() {
        try {
            player.reset(); // A start that failed leaves none to relaunch from.
            player.emplace(options);
            StartGame();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    const fs::path shipped;
    support::ScratchFolder data;
};

TEST_F(StartUpTest, BrokenDataStopsTheStartAndNamesItsFile) {
    const auto drop = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t start = text.find(from);
        return text.erase(start, text.find(to, start) - start);
    };
    const struct {
        const char* name;
        std::function<void(const fs::path& data, const fs::path& profile)> breakIt;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}, {}},
        {"a sound's value",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "audio/sfx/buy.sound";
             Write(file, Read(file) + "tone bell pitch=loud\n");
         },
         {"audio/sfx/buy.sound", "pitch"}},
        {"a sound of random bytes",
         [](const fs::path& data, const fs::path&) {
             Write(data / "audio/music/home.sound", std::string("\x9c\x01\xfe\x7f\x00z", 6));
         },
         {"audio/music/home.sound"}},
        {"an animation that a template plays",
         [&](const fs::path& data, const fs::path&) {
             const fs::path file = data / "rigs/chest.yaml";
             Write(file, drop(Read(file), "  open:", "  end:"));
         },
         {"templates/chests/chest.yaml", "chest", "open"}},
        {"a picture that does not decode",
         [](const fs::path& data, const fs::path&) {
             // SDL_image looks for the root near the start of the file only.
             const fs::path file = data / "art/icons/coin.svg";
             Write(file, "<!--" + std::string(5000, '-') + "-->" + Read(file));
         },
         {"art/icons/coin.svg", "decode"}},
        {"an animation that only code plays: the speed-up button's",
         [&](const fs::path& data, const fs::path&) {
             const fs::path file = data / "rigs/speed.yaml";
             Write(file, drop(Read(file), "  countertime:", "      front:"));
         },
         {"rigs/speed.yaml", "countertime", "templates/"}},
        {"an animation that only code plays: the daily reward's",
         [&](const fs::path& data, const fs::path&) {
             const fs::path file = data / "rigs/stamp.yaml";
             Write(file, drop(Read(file), "  start:", "  idle:"));
         },
         {"rigs/stamp.yaml", "start", "templates/"}},
        {"an animation that only code plays: the tutorial guide's",
         [&](const fs::path& data, const fs::path&) {
             const fs::path file = data / "rigs/guide.yaml";
             Write(file, drop(Read(file), "  start:", "  idle:"));
         },
         {"rigs/guide.yaml", "start", "templates/"}},
        {"an animation that the first scene shows",
         [&](const fs::path& data, const fs::path&) {
             const fs::path file = data / "rigs/biped.yaml";
             Write(file, std::regex_replace(Read(file), std::regex("\n  run:"), "\n  sprint:"));
         },
         {"rigs/bow.yaml: no animation named run, which scenes/Loading.yaml:"}},
        {"a colour that is not one",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "colors.yaml";
             Write(file, std::regex_replace(Read(file), std::regex("blue: \"#[0-9a-f]+\""), "blue: \"#12345\""));
         },
         {"colors.yaml:", "blue", "colour"}},
        {"a picture cut short",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "art/icons/coin.svg";
             Write(file, Read(file).substr(0, 200));
         },
         {"art/icons/coin.svg", "no shape"}},
        {"a picture of random bytes",
         [](const fs::path& data, const fs::path&) { Write(data / "art/story/evolution.svg", "\x89PNG\r\n\x1a"); },
         {"art/story/evolution.svg"}},
        {"a setting of the wrong kind",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns: {ads: {seconds: soon}}\n");
         },
         {"settings.yaml:1", "seconds", "number"}},
        {"a switch of the wrong kind, read at the first ad",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns:\n  ads:\n    display: maybe\n");
         },
         {"settings.yaml:3", "display", "false, true", "maybe"}},
        {"a setting that is not a finite number",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns:\n  ads:\n    revenue: nan\n");
         },
         {"settings.yaml:3", "revenue", "number"}},
        {"a setting that is infinite",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns: {ads: {revenue: -inf}}\n");
         },
         {"settings.yaml:1", "revenue", "number"}},
        {"a language that the texts lack",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "languages:\n  - {code: fr, name: French}\n");
         },
         {"the profile's settings.yaml:1: languages", "fr"}},
        {"a second document in the settings",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns: {latency: 0.2}\n---\nstandIns: {latency: soon}\n");
         },
         {"settings.yaml:2", "second document"}},
        {"settings far too large for a file of overrides",
         [](const fs::path&, const fs::path& profile) {
             std::string text = "standIns:\n";
             for (int i = 0; i < 10000; ++i) text += fmt::format("  # {}\n", i);
             Write(profile / "settings.yaml", text + "  latency: 0.2\n");
         },
         {"the profile's settings.yaml", "KB"}},
        {"settings that are a pipe, which no one writes",
         [](const fs::path&, const fs::path& profile) {
             ASSERT_EQ(mkfifo((profile / "settings.yaml").c_str(), 0600), 0);
         },
         {"the profile's settings.yaml: a pipe"}},
        {"settings that lead to a device without end",
         [](const fs::path&, const fs::path& profile) { fs::create_symlink("/dev/zero", profile / "settings.yaml"); },
         {"the profile's settings.yaml: a device"}},
        {"settings that are a folder",
         [](const fs::path&, const fs::path& profile) { fs::create_directory(profile / "settings.yaml"); },
         {"the profile's settings.yaml: a folder"}},
        {"settings that lead to themselves",
         [](const fs::path&, const fs::path& profile) {
             fs::create_symlink("settings.yaml", profile / "settings.yaml");
         },
         {"the profile's settings.yaml: a link that leads back to itself"}},
        {"an answer that is none of ok, fail and cancel, read at the first sign-in",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns:\n  backend:\n    signIn: maybe\n");
         },
         {"the profile's settings.yaml:3: signIn", "ok, fail, cancel"}},
        {"a number beyond the float that reads it at the first ad",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns: {ads: {seconds: 1e39}}\n");
         },
         {"the profile's settings.yaml:1: seconds", "number"}},
        {"a timeout of 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "backend:\n  answerTimeout: 0\n");
         },
         {"the profile's settings.yaml:2: answerTimeout", "1 to 3600 seconds"}},
        {"a timeout below 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "backend: {answerTimeout: -30}\n");
         },
         {"the profile's settings.yaml:1: answerTimeout", "1 to 3600 seconds"}},
        {"the SDK's request timeout of 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "ZelkSettings: {requestTimeOut: 0}\n");
         },
         {"the profile's settings.yaml:1: requestTimeOut", "1 to 600 seconds"}},
        {"a latency below 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns: {latency: -1}\n");
         },
         {"the profile's settings.yaml:1: latency", "0 to 604800 seconds"}},
        {"an answer in the shipped settings that is none of ok, fail and cancel",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "settings.yaml";
             Write(file, std::regex_replace(Read(file), std::regex("upload: ok"), "upload: later"));
         },
         {"settings.yaml:", ": upload", "ok, fail, cancel"}},
        {"a shipped setting that no code describes",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "settings.yaml";
             Write(file, Read(file) + "unread: 1\n");
         },
         {"settings.yaml:", "unread", "unknown key"}},
        {"a milestone's token, which the game reports three battles in",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "settings.yaml";
             Write(file, std::regex_replace(Read(file), std::regex("\n    Start_Level_0_6: eon003"), ""));
         },
         {"settings.yaml:", "milestoneTokens", "Start_Level_0_6"}},
        {"nothing but English, which the texts have among others",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "languages:\n  - {code: en, name: English}\n");
         },
         {}},
        {"the fallback of a remote key read at once, which does not parse",
         [](const fs::path& data, const fs::path&) { Write(data / "remote/dungeon_1_enemy_wave_data.json", "{"); },
         {"remote/dungeon_1_enemy_wave_data.json"}},
        {"the fallback of a remote key read only after the fetch, which does not parse",
         [](const fs::path& data, const fs::path&) { Write(data / "remote/interstitial_info.json", "[1, "); },
         {"remote/interstitial_info.json"}},
        {"the fallback of the interstitial rules, read only after the fetch, which parses but does not fit",
         [](const fs::path& data, const fs::path&) {
             Write(data / "remote/interstitial_info.json", R"({"show": "yes"})");
         },
         {"remote/interstitial_info.json"}},
        {"the fallback of the events' conditions, read only after the fetch, which parses but does not fit",
         [](const fs::path& data, const fs::path&) {
             Write(data / "remote/events_unlock_condition_data.json", R"({"events": [{"ageId": "third"}]})");
         },
         {"remote/events_unlock_condition_data.json"}},
        {"the fallback of the update notice, read only after the fetch, which parses but does not fit",
         [](const fs::path& data, const fs::path&) { Write(data / "remote/app_update_infor.json", R"({"force": 1})"); },
         {"remote/app_update_infor.json"}},
        {"the fallback of a remote key read only after the fetch",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "remote/interstitial_info.json"); },
         {"remote/interstitial_info.json", "no such file", "interstitial_info"}},
        {"the fallback of a remote key read at once",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "remote/dungeon_1_enemy_wave_data.json"); },
         {"remote/dungeon_1_enemy_wave_data.json", "no such file"}},
    };
    for (const auto& c : cases) {
        fs::remove_all(data.path);
        fs::copy(shipped, data.path, fs::copy_options::recursive);
        fs::remove(profile.path / "settings.yaml");
        c.breakIt(data.path, profile.path);
        const std::string failure = StartFailure();
        if (c.expected.empty()) {
            EXPECT_EQ(failure, "") << c.name;
        }
        for (const std::string& part : c.expected) EXPECT_THAT(failure, testing::HasSubstr(part)) << c.name;
    }
}

} // namespace
} // namespace game
