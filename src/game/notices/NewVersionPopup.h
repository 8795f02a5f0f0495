/// What is new in this version: a list of notices, each with a badge until it has been seen.
#pragma once

#include "game/core/Pref.h"
#include "game/ui/Popup.h"

namespace engine {
class ScrollView;
}

namespace game {

class NewVersionNoticeItem : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { newBadge->SetActive(!Viewed()); }
    void OnDeactivated() override;

    bool Viewed() const { return ViewedFlag().Get(); }
    void OnClickMoreInfor();

    std::string id;

private:
    Pref<bool> ViewedFlag() const { return Pref<bool>("Notice_" + id + "_Viewed"); }

    std::string detailsURL;
    Handle<Node> newBadge;
};

class NewVersionPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

    bool AllNoticesViewed() const;

    std::vector<Handle<NewVersionNoticeItem>> newVersionNoticeItems;

private:
    Handle<ScrollView> scrollRect;
    Handle<Text> versionText;
};

} // namespace game
