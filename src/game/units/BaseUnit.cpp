/*
 * Runs the two bases from joining a side to their collapse, on top of what Unit does. Hits reach
 * SufferDamage without a dodge or critical step, and Die takes the base off its side and out of
 * the battle controller. OnDestruction plays the collapse as a separate call, so dying alone does
 * not sink the picture. The allied base also listens for health upgrades while it is active.
 */
#include "game/units/BaseUnit.h"

#include "engine/graphics/Camera.h"
#include "game/battle/BattleController.h"
#include "game/core/AudioController.h"

namespace game {
namespace {

constexpr float DESTRUCTION_SECONDS = 1;
constexpr float SHAKE_STRENGTH = 0.2f;
constexpr int SHAKE_VIBRATIONS = 12;
constexpr const char* UPGRADE_EVENT = "OnUpgradeBaseHealth";

} // namespace

void UnitSpriteRenderer::OnDeactivated() {
    // Killed first, since a flash still running would write the value again after it is cleared.
    flashEffectSequence.Kill();
    spriteRenderer->flash = 0;
}

void BaseUnit::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields.Required(NAMED(spritesTransform, spawnCharacterTransformFrom, spawnCharacterTransformTo));
    fields.Required(NAMED(destructionVfx, destructionTransform, destructionVfxTransform, baseBreakVfx));
}

void BaseUnit::Init() {
    Unit::Init();
    healthBar->SetAmountText(health.GetCalculatedBaseValue());
}

void BaseUnit::Die() {
    // Set before onDie is emitted, so a listener that leads back here does not run the death
    // twice.
    if (std::exchange(isDeath, true)) return;
    onDie.Emit();
    LeaveSide();
    if (BATTLE->baseAlly.Get() == this) BATTLE->baseAlly = nullptr;
    if (BATTLE->baseEnemy.Get() == this) BATTLE->baseEnemy = nullptr;
    ResetWhenDie();
}

void BaseUnit::TakeDamage(float damageAmount, bool) {
    if (CanBeHurt()) SufferDamage(damageAmount);
}

void BaseUnit::UpdateHealthBar() {
    Unit::UpdateHealthBar();
    healthBar->SetAmountText(health.GetCurrentValue());
}

void BaseUnit::TakeDameEffect() {
    for (const auto& child : spritesTransform->OwnedChildren())
        if (auto* sprite = child->GetComponent<UnitSpriteRenderer>()) sprite->PlayFlashEffect();
}

void BaseUnit::OnDestruction(Callback onComplete) {
    AUDIO->PlaySfx(baseBreakVfx);
    healthBar->SetActive(false);
    Instantiate(*destructionVfx, *destructionVfxTransform->Parent(), destructionVfxTransform->Position());
    if (const Camera* camera = Camera::Main())
        tween::Shake(camera->GetNode(), SHAKE_STRENGTH, DESTRUCTION_SECONDS, SHAKE_VIBRATIONS);
    // The callback hangs on this move and not on the shake, so it comes even without a main
    // camera. InQuad starts slowly: after half a second the sprites have gone a quarter of the
    // way.
    tween::Move(*spritesTransform, destructionTransform->Position(), DESTRUCTION_SECONDS)
        .SetEase(Ease::InQuad)
        .ThenCall(this, std::move(onComplete));
}

void BaseAlly::OnActivated() {
    EventBus::StartListening(UPGRADE_EVENT, this, &BaseAlly::OnUpgradeBaseHealth);
}

void BaseAlly::OnDeactivated() {
    EventBus::StopListening(UPGRADE_EVENT, this, &BaseAlly::OnUpgradeBaseHealth);
}

void BaseAlly::Init() {
    BaseUnit::Init();
    JoinSide(BATTLE->allies);
    MeetSupportCard(BATTLE->allies, BATTLE->enemies);
}

void BaseAlly::OnUpgradeBaseHealth() {
    health.Init();
    healthBar->SetAmountText(health.GetCalculatedBaseValue());
}

void BaseEnemy::Describe(Fields& fields) {
    BaseUnit::Describe(fields);
    fields.Optional(NAMED(lootItems));
}

void BaseEnemy::Init() {
    BaseUnit::Init();
    JoinSide(BATTLE->enemies);
    // Whatever is drawn under this node is mirrored too; a NormalHealthBar there turns itself back
    // in Draw.
    GetNode().scale.x *= -1;
    for (LootItem& loot : lootItems) loot.Init(*this);
    MeetSupportCard(BATTLE->enemies, BATTLE->allies);
}

} // namespace game
