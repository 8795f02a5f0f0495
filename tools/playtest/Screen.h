/// What a player can see and reach on the screen right now.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace playtest {

/// Active, under a canvas, not faded or shrunk away, and with its middle on the screen and inside every mask.
bool IsVisible(const engine::Node& node);
/// The visible nodes with that name, or whose path ends in those names (others may lie between them).
std::vector<engine::Node*> FindVisible(std::string_view name);

/// A point of the screen where a finger would land on this node or on the control that holds it; none if it is covered.
std::optional<engine::Vec2> ReachablePoint(const engine::Node& node);
/// Whether a tap on it would do something: visible, uncovered and not a button that is switched off.
bool IsTappable(const engine::Node& node);
/// The buttons that are tappable, in tree order.
std::vector<engine::Node*> LiveButtons();

/// A line for each visible button and text.
std::string DescribeScreen();

} // namespace playtest
