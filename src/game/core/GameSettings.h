/// The keys at the top of the settings that the game reads, with the range of each value that it takes.
#pragma once

#include <array>
#include <map>
#include <string>

namespace engine {
class Fields;
}

namespace game {

struct GameSettings {
    struct Links {
        void Describe(engine::Fields& fields);

        std::string policyURL;
        std::string communityURL;
    };
    /// The ad mediation's made-up key and ad units.
    struct Mediation {
        void Describe(engine::Fields& fields);

        std::string sdkKey;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;
    };
    struct Attribution {
        /// Every milestone that the game reports, each of which needs a token.
        static constexpr std::array MILESTONES{"Start_Level_0_0", "Win_Level_0_1",  "Start_Level_0_6",
                                               "Start_Level_1_5", "Rewarded_Ads_5", "Rewarded_Ads_10"};

        void Describe(engine::Fields& fields);

        std::string appToken;
        std::string environment;
        std::map<std::string, std::string> milestoneTokens; ///< By milestone, as Start_Level_0_0.
    };
    struct Social {
        void Describe(engine::Fields& fields);

        std::string appId;
        std::string sdkVersion;
    };
    struct Backend {
        void Describe(engine::Fields& fields);

        std::string bucket;
        std::string googleWebClientId;
        float answerTimeout = 30; ///< Seconds of real time; a service that has not answered by then has failed.
    };

    void Describe(engine::Fields& fields);

    std::string storeId;       ///< Where a five-star rating leads.
    std::string worldTimeHost; ///< While it is empty the device's clock serves.
    std::string serviceCode;   ///< Typed as a gift code, it copies the device's id.
    Links links;
    Mediation mediation;
    Attribution attribution;
    Social social;
    Backend backend;
};

} // namespace game
