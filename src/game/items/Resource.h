/// The currencies. A balance lives only in the preferences, under a key fixed by its class.
#pragma once

#include "game/core/Pref.h"
#include "game/items/Item.h"

namespace game {

/// Names a currency in analytics.
enum class ResourceType {
    Coin,
    Gem,
    BlueGem,
    EnhancementPotion,
    PurpleTicket,
    EventNinjaScroll,
    ScifiEventSerumTube,
    SurvivalEventCoin,
    SurvivalEventExp,
};

const char* NameOf(ResourceType type);

class Resource : public Item {
public:
    void Describe(Fields& fields) override;

    std::int64_t Quantity() const override { return balance.Get(); }
    void SetQuantity(std::int64_t value) override { balance.Set(value); }
    void Add(std::int64_t amount, Node* startPos, Node* endPos, Callback iconMoveComplete,
             const std::string& placement) override;
    /// Never refuses, and never leaves less than 0.
    void Spend(std::int64_t amount, Text* quantityText, const std::string& placement) override;
    void ResetQuantity(Text* quantityText = nullptr) override;

protected:
    /// `tab` is the main tab that icons fly to on a page without a counter of this currency.
    Resource(std::string key, ResourceType resourceType, std::optional<int> tab)
        : balance(std::move(key)), type(resourceType), fallbackTab(tab) {}

    void RefreshDisplay(Text* quantityText) const;

    Pref<std::int64_t> balance;
    ResourceType type;
    Clip collectSfx;

private:
    bool IsReported(const std::string& placement) const {
        return !placement.empty() && type != ResourceType::SurvivalEventExp;
    }

    std::optional<int> fallbackTab;
};

class Coin : public Resource {
public:
    Coin() : Resource("Coins", ResourceType::Coin, 2) {}
};

class Gem : public Resource {
public:
    Gem() : Resource("Gems", ResourceType::Gem, 2) {}
};

class BlueGem : public Resource {
public:
    BlueGem() : Resource("BlueGem", ResourceType::BlueGem, 3) {}
};

class EnhancementPotion : public Resource {
public:
    EnhancementPotion() : Resource("EnhancementPotion", ResourceType::EnhancementPotion, 3) {}
};

class PurpleTicket : public Resource {
public:
    PurpleTicket() : Resource("PurpleTicket", ResourceType::PurpleTicket, 4) {}
};

class NinjaScroll : public Resource {
public:
    NinjaScroll() : Resource("EventNinjaScroll", ResourceType::EventNinjaScroll, std::nullopt) {}
};

class SerumTube : public Resource {
public:
    SerumTube() : Resource("ScifiEventSerumTube", ResourceType::ScifiEventSerumTube, std::nullopt) {}
};

} // namespace game
