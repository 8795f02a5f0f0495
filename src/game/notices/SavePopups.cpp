#include "game/notices/SavePopups.h"

#include "engine/Preferences.h"
#include "engine/graphics/Text.h"

namespace game {

void SaveProblemPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(message));
}

void SaveProblemPopup::ShowFile(const std::string& path) {
    message->SetParameter("x", path);
    namesDamagedCopy = true;
}

void SaveProblemPopup::Close() {
    if (namesDamagedCopy) engine::Prefs().ForgetDamagedCopy();
    BigPopup::Close();
}

} // namespace game
