/// What the outside services serve to a game under test, and what they have received from it.
#pragma once

#include "playtest/Player.h"
#include "support/LoopbackServer.h"

#include <map>

namespace support {

/// What the next fetch of the remote configuration returns.
void ServeRemoteConfig(const std::map<std::string, std::string>& values);

// Each record is given as "name key=value key=value".
std::vector<std::string> HostedEvents();
std::vector<std::string> AttributionRecords();

/// Plays the Zelk services: lets every login track.
class ZelkServer : public LoopbackServer {
public:
    ZelkServer();

    /// Makes the game flush its queues, then gives each of its events that has arrived (not the
    /// SDK's own counters), without its two stamps.
    std::vector<std::string> Events(playtest::Player& player) const;
};

} // namespace support
