/*
 * Fills the table through which a class name in data leads to a way to create and recognise that
 * class, and looks names up in it. The engine's own classes are added in groups, each stored under
 * its own type name.
 */
#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/Trail.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/TriggerArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace engine {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // The lookup needs no temporary std::string, and entries of a std::map do not move, so the
    // returned pointer stays good while more types are added.
    const auto entry = types.find(name);
    return entry == types.end() ? nullptr : &entry->second;
}

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Animator, AudioSource>();
    types.Add<Camera, Canvas, Fill, Image, SortingGroup, Text>();
    types.Add<Blocker, Button, CanvasGroup, Mask, ScrollView, Slider, TextInput, Toggle>();
    types.Add<Column, Grid, LayoutElement, Row>();
    types.Add<ParticleSystem, Skeleton, Trail>();
    types.Add<Collider, DestinationSetter, NavigationGrid, PathFollower, TriggerArea>();
}

} // namespace engine
