/// The parts of the engine that nearly every feature uses.
#pragma once

#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Clip.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/EventBus.h"
#include "engine/scene/SceneTree.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
