/// The opening story, told once: pages of pictures that come one after another. A tap hurries or turns the page.
#pragma once

#include "game/core/Pref.h"

namespace game {

struct StoryPicture {
    void Describe(Fields& fields) {
        fields.Within(0, LONGEST_SECONDS).Required(NAMED(animationLength));
        fields.Required(NAMED(pictureAnimation));
    }

    float animationLength = 0;     ///< Real seconds before the next one comes.
    Handle<Node> pictureAnimation; ///< It plays when it is activated.
};

struct StoryPage {
    void Describe(Fields& fields) { fields.Required(NAMED(pageObject, tapText, pictures)); }

    std::size_t currentPicture = 0;
    Handle<Node> pageObject;
    Handle<Node> tapText; ///< Shown when the page is complete.
    std::vector<StoryPicture> pictures;
};

class StoryPanel : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Boot() override { Init(); }

    static Pref<bool> StoryShow() { return Pref<bool>("Story_Show"); }

private:
    void Init();
    void ShowStory();
    void StopShowStory() { routine.Stop(); }
    void Tick() override;
    Routine ShowPage(StoryPage& page);

    std::vector<StoryPage> pages;
    std::size_t currentPage = 0;
    RoutineHandle routine;
};

} // namespace game
