/// The scene's shared interface effects: the notification bar, the icons that fly to a counter and the texts that
/// float up in the field. All on real time.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class FloatingText;
class Item;
class Resource;

class UIController : public Singleton<UIController> {
public:
    void Describe(Fields& fields) override;
    /// Moves the notices to their place clear of the popups when one opens, and back when the last has closed.
    void Tick() override;

    /// Below the popups' panels while one is open, even one that opens while the notice shows.
    void ShowNotificationBar(const Term& term, const TermParameters& paramValues = {});

    /// Each icon that lands punches `textScale`, if given. The callback runs when the last one sent has landed.
    void SpawnIcon(const Item& item, const Node& startPos, const Node& endPos, Node* textScale, float iconScale,
                   std::int64_t numberIconSpawn, Callback completeAction);
    /// To the counter on `endPos`, or to `endPos` itself; without it, to the page's counter. If there is nowhere to
    /// fly, nothing does and the callback never runs.
    void SpawnResourceIcon(const Resource* resource, const Node* startPos, Node* endPos, Callback completeAction);

    /// At a node of the field. An empty `valueString` leaves the template's own text.
    void ShowFloatingText(const Node& spawnPos, const FloatingText& textTemplate, const std::string& valueString = "");

    Template<FloatingText> critFloatingTextTemplate;
    Template<FloatingText> dodgeFloatingTextTemplate;
    Template<FloatingText> coinFloatingTextTemplate;
    Template<FloatingText> gemFloatingTextTemplate;
    Template<FloatingText> foodFloatingTextTemplate;

    Handle<Node> blockScreenCanvas; ///< Blocks all input while active.
    Handle<Node> bottomUI;          ///< The navigation bar.

private:
    void FollowPopups();

    Template<CanvasGroup> notificationBarTemplate;
    Handle<Node> notificationParentUI;
    Handle<Node> startNotificationBarTransform;
    Handle<Node> endNotificationBarTransform;
    /// Where a notice enters and stops while a popup is open.
    Handle<Node> startNotificationBarOverPopupTransform;
    Handle<Node> endNotificationBarOverPopupTransform;
    bool noticesOverPopup = false;
    Template<Image> itemIconUITemplate;
    Handle<Node> itemIconUISpawnCanvas;
};

} // namespace game
