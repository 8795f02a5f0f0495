/*
 * Turns what a game under test has sent out into text lines that a test can compare. Records come
 * from files in the platform's storage, one JSON object to a line, while Zelk events come from the
 * requests the loopback server has kept, unpacked from MessagePack. Events() has to push the
 * game's queues out first, since it can list only the batches that have arrived.
 */
#include "support/Services.h"

#include "zelk/ZelkCore.h"
#include "zelk/core/wire/MessagePack.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <thread>

namespace support {
namespace {

using Json = nlohmann::ordered_json;

// The first field gives its bare value and later ones come as key=value, so {"name":"buy","n":3}
// becomes "buy n=3". This relies on ordered_json, which keeps the order of the file where plain
// json would sort the keys. A file that can't be read gives an empty list.
std::vector<std::string> Records(std::string_view path) {
    std::vector<std::string> records;
    std::istringstream lines(engine::Platform().files->Read(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::string& record = records.emplace_back();
        const Json fields = Json::parse(line);
        for (const auto& [key, value] : fields.items())
            record +=
                (record.empty() ? "" : " " + key + "=") + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return records;
}

} // namespace

void ServeRemoteConfig(const std::map<std::string, std::string>& values) {
    engine::Platform().files->Write("backend/remote_config.json", Json(values).dump());
}

std::vector<std::string> HostedEvents() {
    return Records("backend/analytics.jsonl");
}

std::vector<std::string> AttributionRecords() {
    return Records("attribution.jsonl");
}

ZelkServer::ZelkServer()
    // Made here, on the App's thread: the answer's defaults are the App's. One batch holds all, so that no two sender
    // threads can change the order.
    : LoopbackServer([login = zelk::ToMessagePack(
                          zelk::LoginResponse{.accessToken = "token", .logBatchSize = 1000, .allowTracking = true})](
                         const Request& request) {
          if (request.path != "/api/auth/sdk/login")
              return Response{.body = request.path == "/api/config" ? "{}" : "1"};
          return Response{.body = login};
      }) {}

std::vector<std::string> ZelkServer::Events(playtest::Player& player) const {
    // The pause starts the sending, and the loop waits until it is over: a batch still on its way
    // would not be among the requests.
    player.Background(0);
    while (zelk::ZelkCore::Instance().IsSending()) std::this_thread::yield();
    std::vector<std::string> lines;
    for (const Request& request : Requests("/api/analytic/log/event/batch")) {
        const auto batch = zelk::FromMessagePack<zelk::EventBatch>(request.body);
        for (const zelk::EventItem& event : batch.value()) {
            if (event.eventName == "counter_log") continue;
            std::string& line = lines.emplace_back(event.eventName);
            // Kept in a variable because the span below only points into it. Each event must carry
            // at least the two stamps that subspan(2) skips.
            const std::vector<zelk::Parameter> parameters = event.parameters.Unpack();
            for (const auto& [name, value] : std::span(parameters).subspan(2)) line += " " + name + "=" + value;
        }
    }
    return lines;
}

} // namespace support
