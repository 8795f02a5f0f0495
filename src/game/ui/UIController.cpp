/*
 * Runs the scene's brief effects on pooled nodes: floating texts, notices that slide in and fade,
 * and icons that scatter and then fly to a target. Tick and ShowNotificationBar both go through
 * FollowPopups, which compares the popup stack with noticesOverPopup and moves the notices' parent
 * when the two differ. SpawnResourceIcon picks the counter to aim at and hands over to SpawnIcon,
 * whose last icon carries the callback that refreshes the counter's text.
 */
#include "game/ui/UIController.h"

#include "game/battle/BattleController.h"
#include "game/effects/FloatingText.h"
#include "game/items/Resource.h"
#include "game/ui/ItemQuantityBar.h"
#include "game/ui/PopupController.h"

namespace game {
namespace {

constexpr float BAR_SLIDE_SECONDS = 0.9f;
constexpr float BAR_FADE_SECONDS = 0.5f;
constexpr float LANE_SECONDS = 0.2f; ///< For the notices to make way for a popup, as it opens.
constexpr float ICON_SCATTER = 110;  ///< Pixels.
constexpr int RESOURCE_ICONS = 15;

float LegSeconds() {
    return CosmeticRng().Range(0.3f, 0.7f);
}

void Punch(Node& node) {
    // Icons can land in quick succession. A punch cut short would leave the node off size, so the
    // scale goes back to 1 before the next one starts.
    tween::KillAll(node);
    node.SetScale(1);
    tween::PunchScale(node, 0.15f, 0.3f).Unscaled();
}

} // namespace

void UIController::Describe(Fields& fields) {
    fields.Required(NAMED(blockScreenCanvas, bottomUI, itemIconUITemplate, itemIconUISpawnCanvas));
    fields.Required(NAMED(notificationBarTemplate, notificationParentUI, startNotificationBarTransform,
                          endNotificationBarTransform));
    fields.Required(NAMED(startNotificationBarOverPopupTransform, endNotificationBarOverPopupTransform));
    fields.Required(NAMED(critFloatingTextTemplate, dodgeFloatingTextTemplate));
    fields.Required(NAMED(coinFloatingTextTemplate, gemFloatingTextTemplate, foodFloatingTextTemplate));
}

void UIController::ShowFloatingText(const Node& spawnPos, const FloatingText& textTemplate,
                                    const std::string& valueString) {
    const FloatingText& text = pool::Spawn(textTemplate, *BATTLE->vfxsTransform, spawnPos.Position());
    if (text.valueText && !valueString.empty()) text.valueText->SetText(valueString);
}

void UIController::Tick() {
    FollowPopups();
}

void UIController::FollowPopups() {
    PopupController* popups = POPUP.Find();
    const bool overPopup = popups && popups->Top();
    // The exchange records the new state as it compares, so a move starts only when the stack has
    // gone from empty to occupied or back.
    if (overPopup == std::exchange(noticesOverPopup, overPopup)) return;
    // The parent carries the notices that show from one place to the other.
    const Vec2 offset = endNotificationBarOverPopupTransform->at - endNotificationBarTransform->at;
    Node& notices = *notificationParentUI;
    tween::KillAll(notices);
    tween::MoveLocal(notices, overPopup ? offset : Vec2(0), LANE_SECONDS).Unscaled();
}

void UIController::ShowNotificationBar(const Term& term, const TermParameters& paramValues) {
    // Brings noticesOverPopup up to date, as a popup may have opened or closed since the last
    // tick.
    FollowPopups();
    // Each stops at the same place within the parent, and comes from its own place's start.
    const Node& start = noticesOverPopup ? *startNotificationBarOverPopupTransform : *startNotificationBarTransform;
    const Node& end = noticesOverPopup ? *endNotificationBarOverPopupTransform : *endNotificationBarTransform;
    CanvasGroup& bar = pool::Spawn(*notificationBarTemplate, *notificationParentUI);
    // The parent's own shift is taken out of the start. Say the normal end is at y 100 and the
    // places for an open popup start at 20 and end at 40: the bar starts at 100 + 20 - 40 = 80,
    // and the parent settles at 40 - 100 = -60, so the bar enters at 20 and stops at 40.
    bar.GetNode().at = endNotificationBarTransform->at + start.at - end.at;
    // A bar taken from the pool may still be faded out from its last use.
    bar.alpha = 1;
    bar.GetNode().Child(0).GetComponent<Text>()->SetTerm(term, paramValues);
    tween::MoveLocal(bar.GetNode(), endNotificationBarTransform->at, BAR_SLIDE_SECONDS)
        .Then(bar.Fade(0, BAR_FADE_SECONDS))
        .ThenCall(&bar, [&bar] { pool::Despawn(bar.GetNode()); })
        .Unscaled();
}

void UIController::SpawnIcon(const Item& item, const Node& startPos, const Node& endPos, Node* textScale,
                             float iconScale, std::int64_t numberIconSpawn, Callback completeAction) {
    // With a count of zero nothing is spawned and completeAction does not run.
    for (std::int64_t k = 0; k < numberIconSpawn; ++k) {
        Image& icon = pool::Spawn(*itemIconUITemplate, *itemIconUISpawnCanvas, startPos.Position());
        icon.sprite = item.iconSprite;
        icon.SetNativeSize(iconScale);
        Node& node = icon.GetNode();
        Vec2 scattered = node.Position();
        for (const int axis : {0, 1}) scattered[axis] += CosmeticRng().Range(-ICON_SCATTER, ICON_SCATTER);

        // The flight outlasts this call, so textScale is held through Life and tested on landing.
        // Only the last icon sent carries the callback; each leg takes a random 0.3 to 0.7
        // seconds, so others may still be in the air when it runs.
        const auto land = [&node, punched = Life<Node>(textScale),
                           done = k == numberIconSpawn - 1 ? completeAction : nullptr] {
            pool::Despawn(node);
            if (punched) Punch(*punched);
            if (done) done();
        };
        Tween flight = tween::Move(node, scattered, LegSeconds());
        flight.Then(tween::Move(node, endPos.Position(), LegSeconds())).ThenCall(&icon, land).Unscaled();
    }
}

void UIController::SpawnResourceIcon(const Resource* resource, const Node* startPos, Node* endPos,
                                     Callback completeAction) {
    if (!resource || !startPos) return;
    // Kept as a handle because the callback uses it after the flight, when the counter may be
    // gone.
    const Handle<ItemQuantityBar> counter = ItemQuantityBar::Find(*resource, endPos);
    const Node* target = counter ? counter->icon.Get() : endPos;
    if (!target) return;
    SpawnIcon(*resource, *startPos, *target, counter ? &counter->quantityText->GetNode() : endPos, 1, RESOURCE_ICONS,
              [counter, completeAction = std::move(completeAction)] {
                  if (completeAction) completeAction();
                  // The text is refreshed after the caller's callback, so a quantity changed there
                  // is the one shown.
                  if (counter) counter->UpdateText();
              });
}

} // namespace game
