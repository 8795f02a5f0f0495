#include "game/stats/Modifier.h"

namespace game {

void Modifier::Describe(Fields& fields) {
    fields.Required(NAMED(modifierType));
    fields.Optional("value", storedValue);
}

void ModifierList::Load(const Data& data) {
    for (const Data& item : data.Items()) item.IsList() ? Load(item) : push_back(&LoadAsset<Modifier>(item));
}

} // namespace game
