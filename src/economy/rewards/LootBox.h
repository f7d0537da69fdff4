#pragma once

#include "economy/rewards/ChanceSettings.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <memory>

namespace Economy {

class ThemedUnlockableSet;

/// One possible content of a box: a fixed amount, or with UseRange one drawn between the bounds along the curve.
struct LootBoxReward {
    Global::EventReward Reward;
    bool UseRange = false;
    int MinAmount = 0;
    int MaxAmount = 0;
    /// The curve in its travelling form; absent when the entry has none.
    JsonValue SerializableCurve;

    void Members(JsonMembers& member)
    {
        member("Reward", Reward);
        member("UseRange", UseRange);
        member("MinAmount", MinAmount);
        member("MaxAmount", MaxAmount);
        member("SerializableCurve", SerializableCurve);
    }
};

/// A currency chest, loot box or card pack of the catalogue. Its pictures stay local when the server's table arrives.
/// TODO(LootBox): rolling the box lives with the loot-box roll.
class LootBox {
public:
    QString Name;
    QString NameTranslationKey;
    QString NameTranslationKeySpaced;
    QString LootBoxImage;
    QList<LootBoxReward> Rewards;
    Economy::ChanceSettings ChanceSettings;
    QString CurrentThemedUnlockableSetId = QString("");

    /// "Lootbox_" + name, without collapsing a doubled prefix.
    QString LootboxID() const;
    /// Takes the server's name, rewards, a copy of its chances and its themed set id.
    void ImportLootbox(const LootBox& incoming);

    void Members(JsonMembers& member)
    {
        member("Name", Name);
        member("NameTranslationKey", NameTranslationKey);
        member("NameTranslationKeySpaced", NameTranslationKeySpaced);
        member("LootBoxImage", LootBoxImage);
        member("Rewards", Rewards);
        member("ChanceSettings", ChanceSettings);
        member("CurrentThemedUnlockableSetId", CurrentThemedUnlockableSetId);
    }
};

/// A box and the themed set its cards belong to, if any.
struct LootboxAndThemedSet {
    std::shared_ptr<Economy::LootBox> LootBox;
    std::shared_ptr<ThemedUnlockableSet> ThemedSet;
};

/// One tier of the daily player-versus-player chest.
class PvPChest {
public:
    QString ChestName;
    int Threshold = 0;
    QList<Global::EventReward> Rewards;
    QString ChestSprite;

    /// Takes the server's threshold and rewards; the name and picture stay.
    void ImportSettings(const PvPChest& incoming)
    {
        Threshold = incoming.Threshold;
        Rewards = incoming.Rewards;
    }

    void Members(JsonMembers& member)
    {
        member("ChestName", ChestName);
        member("Threshold", Threshold);
        member("Rewards", Rewards);
        member("ChestSprite", ChestSprite);
    }
};

/// How cards of one rarity are drawn.
struct RarityUiData {
    QString Card2D_FullSprite;
    QString RaritySprite;
    QString NameTranslationKey;

    QString TranslatedName() const;

    void Members(JsonMembers& member)
    {
        member("Card2D_FullSprite", Card2D_FullSprite);
        member("RaritySprite", RaritySprite);
        member("NameTranslationKey", NameTranslationKey);
    }
};

} // namespace Economy
