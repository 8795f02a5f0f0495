#include "game/notices/SavePopups.h"

#include "engine/graphics/Text.h"

namespace game {

void SaveProblemPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(message));
}

void SaveProblemPopup::ShowFile(const std::string& path) {
    message->SetParameter("x", path);
}

} // namespace game
