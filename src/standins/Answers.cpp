#include "standins/Answers.h"

#include "engine/scene/SceneTree.h"
#include "platform/Http.h"

namespace standins {
namespace {

enum class Answer { Ok, Fail, Cancel };

constexpr auto EnumNames(Answer) {
    return std::array{"ok", "fail", "cancel"};
}

} // namespace

void AnswerLater(engine::Callback answer) {
    const engine::Node& owner = engine::Scenes().PersistentRoot();
    engine::tween::Wait(owner, Option<float>("latency")).ThenCall(&owner, std::move(answer)).Unscaled();
}

bool IsOnline() {
    return engine::Platform().http->IsReachable();
}

platform::Outcome OutcomeOf(const std::string& path) {
    if (!IsOnline()) return platform::Outcome::Failure("no network");
    const Answer answer = Option<Answer>(path);
    if (answer == Answer::Fail) return platform::Outcome::Failure("the stand-in is set to fail");
    return answer == Answer::Cancel ? platform::Outcome::Cancellation() : platform::Outcome();
}

} // namespace standins
