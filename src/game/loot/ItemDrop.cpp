/*
 * Spawns a copy of the template's icon and plays its whole path as one chain of tweens, ending
 * with the caller's callback and the despawn.
 */
#include "game/loot/ItemDrop.h"

#include "game/battle/BattleController.h"
#include "game/core/AudioController.h"

namespace game {
namespace {

constexpr float SHORTEST_HOP = 1.1f, LONGEST_HOP = 1.5f;
constexpr float LANDING_BAND = 0.7f; ///< To either side of the lane's middle.
constexpr float HOP_SECONDS = 0.833f, REST_SECONDS = 0.7f, FLIGHT_SECONDS = 0.3f;

} // namespace

void ItemDrop::Init(Vec2 startPos, Vec2 endPos, Callback onMoveEnd) const {
    Random& random = CosmeticRng();
    if (!dropSfxs.empty()) AUDIO->PlaySfx(random.Pick(dropSfxs));
    Node& icon = pool::Spawn(GetNode(), *BATTLE->itemsDropTransform, startPos);
    // Right of the middle the hop goes left, otherwise right: from x = 3 a hop of 1.2 lands at
    // 1.8.
    const float hop = random.Range(SHORTEST_HOP, LONGEST_HOP) * (startPos.x > 0 ? -1.0f : 1.0f);
    const Vec2 landing(startPos.x + hop, random.Range(-LANDING_BAND, LANDING_BAND));
    // Takes 0.833 + 0.7 + 0.3 = 1.833 seconds. The despawn comes last, so the icon still exists
    // when onMoveEnd runs.
    tween::Move(icon, landing, HOP_SECONDS)
        .ThenWait(REST_SECONDS)
        .Then(tween::Move(icon, endPos, FLIGHT_SECONDS))
        .ThenCall(&icon, std::move(onMoveEnd))
        .ThenCall(&icon, [&icon] { pool::Despawn(icon); })
        .Unscaled();
}

} // namespace game
