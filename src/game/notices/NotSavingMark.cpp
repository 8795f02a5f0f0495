#include "game/notices/NotSavingMark.h"

namespace game {

void NotSavingMark::Describe(Fields& fields) {
    fields.Required(NAMED(mark));
}

void NotSavingMark::Tick() {
    // Whatever made the commit fail, the store reports it here until a commit succeeds.
    mark->SetActive(engine::Prefs().Failing());
}

} // namespace game
