/// The base of the game's components, and the locator through which features reach each other's controllers.
#pragma once

#include "engine/Engine.h"

namespace game {

using namespace engine;

class GameComponent : public Component {};

/// Food made in a second, or held at a battle's start: more than a battle could spend.
inline constexpr double LARGEST_FOOD = 1e6;
/// What a number may grow by, as a factor, for each age or timeline.
inline constexpr double LARGEST_GROWTH = 100;

/// Stands for a controller's one instance. Include the controller's header where you go through it.
template <class T>
struct Locator {
    T* operator->() const { return &**this; }
    T& operator*() const { return *Handle<T>(T::Instance()); }
    /// Null where the controller does not exist; never creates it.
    T* Find() const { return T::Registered(); }
};

// These live for one load of the "Game" scene.
inline constexpr Locator<class UIController> UIC;
inline constexpr Locator<class GameController> GC;
inline constexpr Locator<class GameStateController> GAME_STATE;
inline constexpr Locator<class BattleController> BATTLE;
inline constexpr Locator<class DailyMissionController> DAILY_MISSION;
inline constexpr Locator<class TutorialController> TUTORIAL;
inline constexpr Locator<class SupportCardController> SUPPORT_CARD;
inline constexpr Locator<class SkillCardController> SKILL_CONTROLLER;
inline constexpr Locator<class CardSystemController> CARD_SYSTEM;
inline constexpr Locator<class StatCardController> STAT_CARD_CONTROLLER;
inline constexpr Locator<class RecurringEventController> RECURRING_EVENT;
inline constexpr Locator<class SurvivalEventController> SURVIVAL_EVENT;
inline constexpr Locator<class ModifierController> MODIFIER_CONTROLLER;

// These live for the whole process.
inline constexpr Locator<class DataController> DATA;
inline constexpr Locator<class AudioController> AUDIO;
inline constexpr Locator<class AdsController> ADS;
inline constexpr Locator<class MaxAdsController> MAX_ADS;
inline constexpr Locator<class PopupController> POPUP;
inline constexpr Locator<class InAppUpdateController> IN_APP_UPDATE;
inline constexpr Locator<class FirebaseServiceController> FIREBASE_SERVICE;
inline constexpr Locator<class TimeController> TIME_CONTROLLER;
inline constexpr Locator<class ZelkController> ZELK_CONTROLLER;
inline constexpr Locator<class PushNotificationController> PUSH_NOTIFICATION;
inline constexpr Locator<class EventDataController> EVENT_DATA;
inline constexpr Locator<class SceneTransitionController> SCENE_TRANSITION;

} // namespace game
