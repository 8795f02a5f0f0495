#include "game/stats/Modifier.h"

namespace game {

void Modifier::Describe(Fields& fields) {
    fields.Required(NAMED(modifierType));
    // A share of -100 % or less leaves nothing of the base, or turns it over.
    (modifierType == ModifierType::Flat ? fields.Free() : fields.Above(-100)).Optional("value", storedValue);
}

void ModifierList::Load(const Data& data) {
    for (const Data& item : data.Items()) item.IsList() ? Load(item) : push_back(&LoadAsset<Modifier>(item));
}

} // namespace game
