/*
 * Breaks the game's data or the player's settings, starts the whole game, and checks that the
 * start is refused with a message that names what is at fault. A table row holds the damage and
 * the texts the message must contain; the loop restores the copy, does the damage, starts the game
 * and compares the message, in that order. The same fixture shows that a playtest script is not
 * blamed for a refused start, and that a script which cannot be read fails. Damage to the data
 * goes into a scratch copy, while the shipped folder is just read.
 */
#include "playtest/Script.h"
#include "support/GameTest.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;

/// Whole-game start-ups on a copy of the shipped data, with one thing in it or in the profile broken.
class StartUpTest : public support::GameTest {
protected:
    // `shipped` takes the real data folder before the body points the options at the scratch
    // folder, which as a member is ready by then. A player made from the options afterwards reads
    // the copy.
    StartUpTest() : shipped(options.data) { options.data = data.path; }

    // A file that cannot be opened comes back as empty text, with no error.
    static std::string Read(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return std::move(text).str();
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is written out before the game starts.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    /// Why the game would not start; "" when it reached the home page.
    std::string StartFailure() {
        try {
            player.reset(); // A start that failed leaves none to relaunch from.
            // Making the player is inside the try as well as starting the game, so a refusal from
            // either is caught.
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
    // Cuts from `from` up to `to`, which stays. A text without `from` makes erase throw and ends
    // the test; without `to` the cut runs to the end.
    const auto drop = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t start = text.find(from);
        return text.erase(start, text.find(to, start) - start);
    };
    // Replaces the first `from` of a file; a file without it is left as it is, which the row then shows.
    const auto change = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = Read(file);
        const std::size_t at = text.find(from);
        if (at != text.npos) Write(file, text.replace(at, from.size(), to));
    };
    // Keeps the first half of the lines, rounded down: a file of 7 line ends keeps 3. `cut` stands
    // just past a line end, so no line is split.
    const auto halve = [](const fs::path& file) {
        const std::string text = Read(file);
        std::size_t cut = 0;
        for (std::size_t lines = std::ranges::count(text, '\n') / 2; lines > 0; --lines) cut = text.find('\n', cut) + 1;
        Write(file, text.substr(0, cut));
    };
    // `breakIt` gets both folders, as the damage may be in the data or in the profile. Each text
    // of `expected` must be somewhere in the one message; an empty list means that the game must
    // start, as in the first row, which breaks nothing.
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
             // The length is given because the bytes include a zero, at which a plain literal
             // would end.
             Write(data / "audio/music/home.sound", std::string("\x9c\x01\xfe\x7f\x00z", 6));
         },
         {"audio/music/home.sound"}},
        {"a sound of random bytes, which its message does not quote",
         [](const fs::path& data, const fs::path&) {
             Write(data / "audio/music/battle.sound", std::string("\x9c\x01\xfe\x7f\x00z", 6));
         },
         {"audio/music/battle.sound:1: not text"}},
        {"a folder where a text file goes",
         [](const fs::path& data, const fs::path&) {
             // The file has to go first, as no folder can be made under a name in use.
             fs::remove(data / "text/common.yaml");
             fs::create_directory(data / "text/common.yaml");
         },
         {"text/common.yaml: a folder, where a file goes"}},
        {"a folder where a picture goes",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "art/icons/coin.svg");
             fs::create_directory(data / "art/icons/coin.svg");
         },
         {"art/icons/coin.svg: a folder, where a file goes"}},
        {"a folder where a sound goes",
         [](const fs::path& data, const fs::path&) {
             fs::remove(data / "audio/sfx/buy.sound");
             fs::create_directory(data / "audio/sfx/buy.sound");
         },
         {"audio/sfx/buy.sound: a folder, where a file goes"}},
        {"an animation that a template plays",
         [&](const fs::path& data, const fs::path&) {
             const fs::path file = data / "rigs/chest.yaml";
             // The rig still reads without `open`; it is the template playing it that fails, so
             // both are to be named.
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
             // Taking the animation out leaves a rig that reads, so the need for it has to be
             // known before code plays it. The message names a place under templates/ as well as
             // the rig.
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
             // Renaming the key at its indent of two keeps the rig whole. The scene uses another
             // rig that borrows from this one, hence the two rigs in the message.
             Write(file, std::regex_replace(Read(file), std::regex("\n  run:"), "\n  sprint:"));
         },
         {"rigs/bow.yaml, or rigs/biped.yaml that it uses: no animation named run, which scenes/Loading.yaml:"}},
        // What code makes, plays or reads by name or by index is there.
        {"the interstitial ad, which code makes by name",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "templates/standins/interstitial_ad.yaml"); },
         {"templates/standins/interstitial_ad.yaml", "no such file"}},
        {"the rewarded ad, which code makes by name",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "templates/standins/rewarded_ad.yaml"); },
         {"templates/standins/rewarded_ad.yaml", "no such file"}},
        {"the account chooser, which code makes by name",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "templates/standins/account_chooser.yaml"); },
         {"templates/standins/account_chooser.yaml", "no such file"}},
        {"a survival wave's enemy, a place in a list",
         [&](const fs::path& data, const fs::path&) {
             // The first wave asks for a character beyond the controller's list, so the message
             // has to name the controller's file besides the wave's line.
             change(data / "assets/survival_waves.yaml", "characterId: 0, numberSpawn: 2",
                    "characterId: 99, numberSpawn: 2");
         },
         {"assets/survival_waves.yaml:7: characterId", "99", "templates/survival/controller.yaml"}},
        {"an unlock's tab beyond the tabs",
         [&](const fs::path& data, const fs::path&) {
             // Five tabs have the places 0 to 4, so 5 is the first value above them that fails.
             change(data / "assets/unlocks.yaml", "stateId: 3", "stateId: 5");
         },
         {"assets/unlocks.yaml:24: stateId: must be a place among the 5 of mainNavigationButtons (0 to 4) at "
          "scenes/Game.yaml:20, not 5"}},
        {"the first tab beyond the tabs",
         [&](const fs::path& data, const fs::path&) {
             change(data / "scenes/Game.yaml", "currentMainGamePanelId: 2", "currentMainGamePanelId: 5");
         },
         {"scenes/Game.yaml:19: currentMainGamePanelId: must be a place among the 5", "not 5"}},
        {"the first tab before the tabs",
         [&](const fs::path& data, const fs::path&) {
             change(data / "scenes/Game.yaml", "currentMainGamePanelId: 2", "currentMainGamePanelId: -1");
         },
         {"scenes/Game.yaml:19: currentMainGamePanelId: must be a place among the 5", "not -1"}},
        {"two tabs",
         [&](const fs::path& data, const fs::path&) {
             // The starting tab stays 2, but two tabs leave the places 0 and 1, so an index that
             // was good becomes wrong through its list.
             change(data / "scenes/Game.yaml", "[DungeonTab, EvolutionTab, BattleTab, CardsTab, ShopTab]",
                    "[DungeonTab, EvolutionTab]");
         },
         {"scenes/Game.yaml:19: currentMainGamePanelId: must be a place among the 2 of mainNavigationButtons"}},
        {"no tabs",
         [&](const fs::path& data, const fs::path&) {
             // With no places there is no range to state, and the message says so in its own
             // words.
             change(data / "scenes/Game.yaml", "[DungeonTab, EvolutionTab, BattleTab, CardsTab, ShopTab]", "[]");
         },
         {"scenes/Game.yaml:19: currentMainGamePanelId: mainNavigationButtons has no places"}},
        {"a free summon's group beyond the groups",
         [&](const fs::path& data, const fs::path&) {
             change(data / "templates/tutorial/controller.yaml", "group: 1, amount: 4", "group: 2, amount: 4");
         },
         {"templates/tutorial/controller.yaml:67: group: must be a place among the 2 of cardsFollowTiers"}},
        // A list keyed by ids takes each id once.
        {"two chests of one id",
         [&](const fs::path& data, const fs::path&) { change(data / "assets/ages_0.yaml", "id: 0_0_1", "id: 0_0_0"); },
         {"assets/ages_0.yaml:11: id: 0_0_0 is taken already, at assets/ages_0.yaml:10"}},
        {"a card given another's id",
         [&](const fs::path& data, const fs::path&) {
             // The blame goes to the later entry, with the place of the one that had the id first.
             change(data / "assets/stat_cards.yaml", "id: Bronze_Helm", "id: Club");
         },
         {"assets/stat_cards.yaml:38: id: Club is taken already, at assets/stat_cards.yaml:30"}},
        {"an age whose id is not its place, blamed on the age and not on its timeline",
         [&](const fs::path& data, const fs::path&) {
             // Both lines are matched together, so that the change hits the age's own id and not
             // the first `id: 1` of something else.
             change(data / "assets/ages_0.yaml", "timelineId: 0\n  id: 1\n", "timelineId: 0\n  id: 9\n");
         },
         {"assets/ages_0.yaml:30: id: an age's id is its place among its timeline's ages, here 1, not 9"}},
        {"a rate of 0 given to a template, blamed on the file that gave it",
         [&](const fs::path& data, const fs::path&) {
             // The template that takes the rate is not to be blamed; the line of the file that
             // passes 0 is.
             change(data / "templates/skills/burning.yaml", "rate: 14", "rate: 0");
         },
         {"templates/skills/burning.yaml:5: rate: needs a `burst` or a `rate` above 0"}},
        {"an animation that code plays on a character that stands",
         [&](const fs::path& data, const fs::path&) {
             // The same renaming as for the biped, on a rig whose character stands still: code
             // plays `run` on it all the same.
             const fs::path file = data / "rigs/tentacle.yaml";
             Write(file, std::regex_replace(Read(file), std::regex("\n  run:"), "\n  strain:"));
         },
         {"rigs/tentacle.yaml", "no animation named run"}},
        // Numbers that code counts with, spends or divides by lie in their range.
        {"a survival wave far too large",
         [&](const fs::path& data, const fs::path&) {
             change(data / "assets/survival_waves.yaml", "numberSpawn: 2", "numberSpawn: 100000000");
         },
         {"assets/survival_waves.yaml:7: numberSpawn: must be at least 0 and at most 1000"}},
        {"a sound of many days",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "audio/sfx/buy.sound";
             // Each of the three entries repeats a pattern of length 256 for 256 times, 3 × 256 ×
             // 256 = 196608 units in all, so two short lines make a sound far beyond the ten
             // minutes allowed.
             Write(file, Read(file) + "pattern long C4:256\ntrack bell long*256 long*256 long*256\n");
         },
         {"audio/sfx/buy.sound", "10 minutes"}},
        {"a negative price",
         [&](const fs::path& data, const fs::path&) {
             change(data / "assets/upgrades.yaml", "costToUpgrade: 30", "costToUpgrade: -30");
         },
         {"assets/upgrades.yaml:7: costToUpgrade: must be at least 0, not -30"}},
        {"a frame of scale 0",
         [&](const fs::path& data, const fs::path&) {
             change(data / "templates/ui/popup.yaml", "    size: $panelSize\n", "    size: $panelSize\n    scale: 0\n");
         },
         {"templates/ui/popup.yaml:", "scale: must be above 0 and at most 100, not 0"}},
        {"health beyond all reason",
         [&](const fs::path& data, const fs::path&) {
             // 3e38 still fits a float, whose largest value is about 3.4e38, so it takes the range
             // check to refuse it and not the reading of the number.
             change(data / "assets/ages_0.yaml", "sprite: bases/stone, health: 50",
                    "sprite: bases/stone, health: 3e38");
         },
         {"assets/ages_0.yaml:14", "must be at least 0 and at most 1e+09, not 3e+38"}},
        {"a power that takes all health and damage away",
         [&](const fs::path& data, const fs::path&) {
             // A change of -100 percent multiplies by 1 - 1 = 0. The bound itself is excluded, so
             // values have to stay above it.
             change(data / "assets/age_steps.yaml", "modifierType: PercentMult, value: 0}",
                    "modifierType: PercentMult, value: -100}");
         },
         {"assets/age_steps.yaml:4: value: must be above -100, not -100"}},
        {"a dialog of the guide that covers nothing",
         [&](const fs::path& data, const fs::path&) {
             // The line ends on both sides tie the match to a key without indent, the dialog's own
             // `stretch`.
             change(data / "templates/tutorial/dialog.yaml", "\nstretch: 1\n", "\nstretch: 0\n");
         },
         {"templates/tutorial/dialog.yaml:4: stretch: must be above 0 on both axes"}},
        {"a lesson that covers nothing",
         [&](const fs::path& data, const fs::path&) {
             change(data / "templates/tutorial/lesson.yaml", "\nstretch: 1\n", "\nstretch: 0\n");
         },
         {"templates/tutorial/lesson.yaml:3: stretch: must be above 0 on both axes"}},
        {"a lane of no width, where no fighter walks",
         [&](const fs::path& data, const fs::path&) {
             // The lane's width is the first number of the box; at 0 there is no distance to walk.
             change(data / "templates/battle/map.yaml", "box: [9, 2.2]", "box: [0, 2.2]");
         },
         {"templates/battle/map.yaml:8: box: must be above 0 and at most 10000, not 0"}},
        {"a button far off the screen",
         [&](const fs::path& data, const fs::path&) {
             change(data / "templates/ui/popup.yaml", "at: [-34, -20]", "at: [1e30, -20]");
         },
         {"templates/ui/popup.yaml:35: at: must be at least -10000 and at most 10000, not 1e+30"}},
        {"a negative daily amount",
         [&](const fs::path& data, const fs::path&) {
             change(data / "templates/shop/page.yaml", "dailyFreeClaims: 1", "dailyFreeClaims: -1");
         },
         {"templates/shop/page.yaml:23", "dailyFreeClaims: must be at least 0"}},
        {"a negative rule of the interstitials",
         [&](const fs::path& data, const fs::path&) {
             // Remote documents are checked at the start too, in their local fallback, and the
             // message gives the key's own name.
             change(data / "remote/interstitial_info.json", R"("battlesNeeded": 5)", R"("battlesNeeded": -5)");
         },
         {"remote/interstitial_info.json", "battlesNeeded must be at least 0"}},
        {"an empty list of cards, which the skill lesson draws from",
         [&](const fs::path& data, const fs::path&) {
             // An index drawn from an empty list would have no valid value, so at least one card
             // is required.
             change(data / "assets/tiers.yaml",
                    "cards: [skill_cards/burn, skill_cards/heal, skill_cards/web, skill_cards/wind_aura]", "cards: []");
         },
         {"assets/tiers.yaml:18: cards: at least one is needed"}},
        // A file that does not read says why in plain words, at its line.
        {"an alias bomb",
         [](const fs::path& data, const fs::path&) {
             std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
             for (char name = 'b'; name <= 'j'; ++name)
                 bomb += fmt::format("{}: &{} [*{}, *{}, *{}, *{}, *{}, *{}, *{}, *{}, *{}, *{}]\n", name, name,
                                     char(name - 1), char(name - 1), char(name - 1), char(name - 1), char(name - 1),
                                     char(name - 1), char(name - 1), char(name - 1), char(name - 1), char(name - 1));
             Write(data / "colors.yaml", bomb + Read(data / "colors.yaml"));
         },
         {"colors.yaml:1: anchors (&) and aliases (*) are not taken"}},
        {"nesting too deep",
         [](const fs::path& data, const fs::path&) {
             // The brackets match, 3000 of either kind, so depth is the one thing wrong with the
             // line.
             Write(data / "colors.yaml", "deep: " + std::string(3000, '[') + std::string(3000, ']') + "\n");
         },
         {"colors.yaml:1: nested too deeply"}},
        {"a binary file",
         [](const fs::path& data, const fs::path&) {
             Write(data / "assets/loot.yaml", "coin: 1\n" + std::string("\x7f"
                                                                        "ELF\x02\x01\x01\x00\\q\"",
                                                                        11));
         },
         {"assets/loot.yaml:2: not text"}},
        {"a tab in the indent",
         [&](const fs::path& data, const fs::path&) { change(data / "colors.yaml", "\n", "\n\t"); },
         {"colors.yaml:2: a tab in the indent"}},
        {"an escape that is none",
         [&](const fs::path& data, const fs::path&) { change(data / "colors.yaml", "\n", "\nodd: \"a\\q\"\n"); },
         {"colors.yaml:2: \\q is no escape"}},
        {"a remote fallback that does not read",
         [](const fs::path& data, const fs::path&) {
             Write(data / "remote/timeline_0_enemy_wave_data.json", "[\n  [[0, 1, 13]],\n  [[0, 1,, 9]]\n]\n");
         },
         {"remote/timeline_0_enemy_wave_data.json: line 3: not read as JSON"}},
        {"a wave that names no enemy",
         [&](const fs::path& data, const fs::path&) {
             // The wave goes in as the second of its battle. The document is still good JSON, so
             // it has to be checked against the age's enemies; the message counts ages from 0 and
             // waves from 1.
             change(data / "remote/timeline_0_enemy_wave_data.json", "[[0,1,14]", "[[0,1,14],[7,1,1]");
         },
         {"remote/timeline_0_enemy_wave_data.json", "the battle of age 0, wave 2: there is no enemy 7 among the 3 of "
                                                    "assets/ages_0.yaml:"}},
        {"a file of one word",
         [](const fs::path& data, const fs::path&) { Write(data / "assets/loot.yaml", "coins\n"); },
         {"assets/loot.yaml:1: expected keys with values, not the single value \"coins\""}},
        // The file at fault is named.
        {"a language of the settings that the texts lack",
         [&](const fs::path& data, const fs::path&) {
             change(data / "settings.yaml", "languages:\n", "languages:\n  - {code: de, name: Deutsch}\n");
         },
         {"no text in de", "languages of settings.yaml:"}},
        {"a tier's short list of chances",
         [&](const fs::path& data, const fs::path&) {
             // Taking away one of six chances leaves a list that reads well; the message names the
             // card system's template besides the list.
             change(data / "assets/tiers.yaml", "[68, 61, 54, 47, 41, 35]", "[68, 61, 54, 47, 41]");
         },
         {"assets/tiers.yaml:8: probabilityPerLevels: has 5 chances", "templates/cards/card_system.yaml"}},
        {"an age without enemies",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "assets/ages_1.yaml";
             // The pattern takes the heading and the item lines under it, and format_first_only
             // limits the change to the first age that matches.
             Write(file, std::regex_replace(Read(file), std::regex("  enemies:\n(    - .*\n)+"), "  enemies: []\n",
                                            std::regex_constants::format_first_only));
         },
         {"assets/ages_1.yaml:20: enemies: at least one is needed"}},
        {"two templates cut in half",
         [&](const fs::path& data, const fs::path&) {
             halve(data / "templates/ui/popup.yaml");
             halve(data / "templates/ui/button.yaml");
         },
         {"templates/ui/popup.yaml"}},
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
             // The value is used at the first ad, yet the start has to refuse it, with the values
             // that would do.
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
             // `-inf` and the `nan` of the row above are values a C++ float can hold, so being a
             // float is not enough; the setting has to be finite.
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
             // Ten thousand comment lines come to about 89 KB around a single setting, so the size
             // is refused and not the content.
             for (int i = 0; i < 10000; ++i) text += fmt::format("  # {}\n", i);
             Write(profile / "settings.yaml", text + "  latency: 0.2\n");
         },
         {"the profile's settings.yaml", "KB"}},
        {"settings that are a pipe, which no one writes",
         [](const fs::path&, const fs::path& profile) {
             // Opening a pipe to read waits until someone writes, so the kind of the file has to
             // be looked at first or the start would hang. A failed ASSERT leaves just this
             // lambda, and the loop goes on.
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
             // The link's target is its own name in its own folder, so following it never ends in
             // a file.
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
             // 1e39 is fine for a double but above the largest float, about 3.4e38, so it has no
             // finite value there.
             Write(profile / "settings.yaml", "standIns: {ads: {seconds: 1e39}}\n");
         },
         {"the profile's settings.yaml:1: seconds", "number"}},
        {"a timeout of 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "backend:\n  answerTimeout: 0\n");
         },
         {"the profile's settings.yaml:2: answerTimeout: must be at least 1 and at most 3600, not 0"}},
        {"a timeout below 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "backend: {answerTimeout: -30}\n");
         },
         {"the profile's settings.yaml:1: answerTimeout: must be at least 1 and at most 3600, not -30"}},
        {"the SDK's request timeout of 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "ZelkSettings: {requestTimeOut: 0}\n");
         },
         {"the profile's settings.yaml:1: requestTimeOut", "1 to 600 seconds"}},
        {"a latency below 0",
         [](const fs::path&, const fs::path& profile) {
             Write(profile / "settings.yaml", "standIns: {latency: -1}\n");
         },
         {"the profile's settings.yaml:1: latency: must be at least 0 and at most 604800, not -1"}},
        {"an answer in the shipped settings that is none of ok, fail and cancel",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "settings.yaml";
             // The shipped settings pass through the same check as the player's: `later` is none
             // of the three answers.
             Write(file, std::regex_replace(Read(file), std::regex("upload: ok"), "upload: later"));
         },
         {"settings.yaml:", ": upload", "ok, fail, cancel"}},
        {"a shipped setting that no code describes",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "settings.yaml";
             // The added key stands at the top level of the shipped settings. A key that nothing
             // describes stops the start, which also catches a misspelt one.
             Write(file, Read(file) + "unread: 1\n");
         },
         {"settings.yaml:", "unread", "unknown key"}},
        {"a milestone's token, which the game reports three battles in",
         [](const fs::path& data, const fs::path&) {
             const fs::path file = data / "settings.yaml";
             // The whole line goes, with the line end before it, so the list stays readable and
             // merely lacks one key. The gap has to show at the start, not when the battle is
             // reached.
             Write(file, std::regex_replace(Read(file), std::regex("\n    Start_Level_0_6: eon003"), ""));
         },
         {"settings.yaml:", "milestoneTokens", "Start_Level_0_6"}},
        {"nothing but English, which the texts have among others",
         [](const fs::path&, const fs::path& profile) {
             // The counterpart of the French row: a language that the texts have may stand alone,
             // so this row expects a start.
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
             // Good JSON with a text where a flag goes. The same document comes again further
             // down, where the wording of the message is checked.
             Write(data / "remote/interstitial_info.json", R"({"show": "yes"})");
         },
         {"remote/interstitial_info.json"}},
        {"the fallback of the events' conditions, read only after the fetch, which parses but does not fit",
         [](const fs::path& data, const fs::path&) {
             // The fault sits inside an entry of the list, so the check has to go into the
             // entries.
             Write(data / "remote/events_unlock_condition_data.json", R"({"events": [{"ageId": "third"}]})");
         },
         {"remote/events_unlock_condition_data.json"}},
        {"the fallback of the update notice, read only after the fetch, which parses but does not fit",
         [](const fs::path& data, const fs::path&) { Write(data / "remote/app_update_infor.json", R"({"force": 1})"); },
         {"remote/app_update_infor.json"}},
        {"a remote document that is an array",
         [](const fs::path& data, const fs::path&) { Write(data / "remote/interstitial_info.json", "[1, 2]"); },
         {"remote/interstitial_info.json: expected an object of keys with values, not an array"}},
        {"a remote flag written as a text",
         [](const fs::path& data, const fs::path&) {
             Write(data / "remote/interstitial_info.json", R"({"show": "yes"})");
         },
         {"remote/interstitial_info.json: show must be true or false, not \"yes\""}},
        {"a remote number too large to read",
         [](const fs::path& data, const fs::path&) {
             // 1e400 is beyond a double, which ends near 1.8e308. It stands on the second line,
             // after the brace's line end.
             Write(data / "remote/interstitial_info.json", "{\n\"interval\": 1e400}");
         },
         {"remote/interstitial_info.json: line 2: the number 1e400 is too large"}},
        {"a remote count above the largest whole number",
         [](const fs::path& data, const fs::path&) {
             // 3000000000 is above 2147483647, the largest signed 32-bit number, and would not fit
             // such a count.
             Write(data / "remote/interstitial_info.json", R"({"battlesNeeded": 3000000000})");
         },
         {"battlesNeeded must be at most 2147483647, not 3000000000"}},
        {"the fallback of a remote key read only after the fetch",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "remote/interstitial_info.json"); },
         {"remote/interstitial_info.json", "no such file", "interstitial_info"}},
        {"the fallback of a remote key read at once",
         [](const fs::path& data, const fs::path&) { fs::remove(data / "remote/dungeon_1_enemy_wave_data.json"); },
         {"remote/dungeon_1_enemy_wave_data.json", "no such file"}},
    };
    for (const auto& c : cases) {
        // The copy is made anew for each row, or the damage of earlier rows would add up. The
        // profile stays, so its settings file is removed separately; remove takes a pipe, a link
        // or an empty folder too, and does nothing when there is none.
        fs::remove_all(data.path);
        fs::copy(shipped, data.path, fs::copy_options::recursive);
        fs::remove(profile.path / "settings.yaml");
        c.breakIt(data.path, profile.path);
        const std::string failure = StartFailure();
        // With an empty list the loop below checks nothing, so a start that has to succeed is
        // checked here.
        if (c.expected.empty()) {
            EXPECT_EQ(failure, "") << c.name;
        }
        // A game that starts although it should not leaves the message empty, and no part is found
        // in it.
        for (const std::string& part : c.expected) EXPECT_THAT(failure, testing::HasSubstr(part)) << c.name;
    }
}

TEST_F(StartUpTest, APlaytestScriptIsNotBlamedForARefusedStart) {
    // The rows differ in when the trouble comes: as the game starts, as its scene loads, or in the
    // script itself. The message has to begin with the cause, so a script's line number in front
    // would fail the first two rows.
    const struct {
        const char* name;
        std::function<void(const fs::path& data)> breakIt;
        const char* script;
        std::string expected;
    } cases[] = {
        {"refused as the game starts",
         [](const fs::path& data) { fs::remove(data / "templates/standins/rewarded_ad.yaml"); }, "wait 0",
         "the game did not start: templates/standins/rewarded_ad.yaml"},
        {"refused as the game's scene loads",
         [](const fs::path& data) {
             // The waves are checked as the scene loads, hence a script that waits long enough to
             // get there.
             const fs::path file = data / "assets/survival_waves.yaml";
             Write(file, std::regex_replace(Read(file), std::regex("characterId: 0"), "characterId: 99"));
         },
         "wait 5", "the game did not start: assets/survival_waves.yaml"},
        {"a line that fails once the game is up", [](const fs::path&) {}, "wait 5\ntap Nowhere",
         "line 2: tap Nowhere: Nowhere is not on the screen"},
    };
    for (const auto& c : cases) {
        fs::remove_all(data.path);
        fs::copy(shipped, data.path, fs::copy_options::recursive);
        c.breakIt(data.path);
        // The old player goes before the new one is made on the broken copy. Both lines stand
        // outside the try, so in these rows the refusal has to come from Play.
        player.reset();
        player.emplace(options);
        std::string failure;
        try {
            Play(c.script);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        EXPECT_THAT(failure, testing::StartsWith(c.expected)) << c.name;
    }
}

TEST_F(StartUpTest, APlaytestScriptThatIsNoFileToReadFailsWithoutPlaying) {
    // The scratch folder serves as a place for three paths: a folder, a name that does not exist
    // and a readable script, which has to open without a message.
    fs::create_directory(data.path / "folder");
    Write(data.path / "script", "wait 0\n");
    const struct {
        std::string path;
        std::string expected;
    } cases[] = {
        {(data.path / "folder").string(), "is a folder; give a script's file"},
        {(data.path / "missing").string(), "cannot read the script"},
        {(data.path / "script").string(), ""},
    };
    for (const auto& c : cases) {
        std::string failure;
        try {
            playtest::Script::Open(c.path);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // An empty text is part of any message, so the readable script needs a check of its own.
        if (c.expected.empty()) {
            EXPECT_EQ(failure, "") << c.path;
        } else {
            EXPECT_THAT(failure, testing::HasSubstr(c.expected)) << c.path;
        }
    }
    // A stream that opened but whose lines do not read, as a folder's do, is no empty script.
    std::ifstream folder(data.path / "folder");
    EXPECT_THROW(playtest::Script(*player, std::cout, 1).Run(folder), std::runtime_error);
}

} // namespace
} // namespace game
