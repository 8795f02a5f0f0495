/*
 * Plays the story's pages at boot unless the saved flag says it has been told. One routine at a
 * time reveals pictures, and a tap stops it and starts it again from the position kept in the
 * page. The flag is set after the last page, so a story broken off midway starts over next time.
 */
#include "game/tutorial/StoryPanel.h"

namespace game {

void StoryPanel::Describe(Fields& fields) {
    fields.Required(NAMED(pages));
    fields.Check(!pages.empty(), "pages", "at least one is needed");
}

void StoryPanel::Init() {
    SetActive(!StoryShow().Get());
    if (IsActive()) ShowStory();
}

void StoryPanel::ShowStory() {
    StopShowStory();
    routine = StartRoutine(ShowPage(pages[currentPage]));
}

Routine StoryPanel::ShowPage(StoryPage& page) {
    page.pageObject->SetActive(true);
    for (; page.currentPicture < page.pictures.size(); ++page.currentPicture) {
        const StoryPicture& picture = page.pictures[page.currentPicture];
        picture.pictureAnimation->SetActive(true);
        co_await WaitRealtime(picture.animationLength);
    }
    page.tapText->SetActive(true);
}

void StoryPanel::Tick() {
    if (!PressReaches(GetNode())) return;
    StoryPage& page = pages[currentPage];
    if (!page.tapText->IsActive()) {
        // The restarted routine skips the rest of the wait. With 3 pictures, a tap during the last
        // makes this 3, so the loop ends at once and tapText appears.
        ++page.currentPicture;
    } else if (page.pageObject->SetActive(false); ++currentPage == pages.size()) {
        StoryShow().Set(true);
        return SetActive(false);
    }
    ShowStory();
}

} // namespace game
