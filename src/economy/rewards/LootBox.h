#pragma once

#include "economy/rewards/ChanceSettings.h"
#include "engine/core/Curve.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <memory>

namespace Economy {

class ThemedUnlockableSet;

/// One key of a curve in its travelling form.
struct SerializableKeyFrame {
    float InTangent = 0;
    float InWeight = 0;
    float OutTangent = 0;
    float OutWeight = 0;
    float Time = 0;
    float Value = 0;
    int WeightedMode = 0;

    void Members(JsonMembers& member)
    {
        member("InTangent", InTangent);
        member("InWeight", InWeight);
        member("OutTangent", OutTangent);
        member("OutWeight", OutWeight);
        member("Time", Time);
        member("Value", Value);
        member("WeightedMode", WeightedMode);
    }
};

/// A probability curve as the server sends it. Beyond its ends the curve stays level, whatever the wrap modes say.
struct SerializableAnimationCurve {
    int PreWrapMode = 0;
    int PostWrapMode = 0;
    QList<SerializableKeyFrame> Keys;

    void Members(JsonMembers& member)
    {
        member("PreWrapMode", PreWrapMode);
        member("PostWrapMode", PostWrapMode);
        member("Keys", Keys);
    }
};

/// One possible content of a box: a fixed amount, or with UseRange one drawn between the bounds along the curve.
struct LootBoxReward {
    Global::EventReward Reward;
    bool UseRange = false;
    int MinAmount = 0;
    int MaxAmount = 0;
    /// Maps a uniform number in [0, 1) to a fraction of the range.
    Curve ProbabilityCurve;
    /// The curve in its travelling form; without keys when the entry has none.
    SerializableAnimationCurve SerializableCurve;
    /// The expected amount, for display.
    float Average = 0;

    LootBoxReward() = default;
    /// A rolled entry: with UseRange the amount is drawn along the curve, and cards take `itemId`. Without a
    /// generator one is seeded from the clock.
    LootBoxReward(Global::EventReward reward, const QString& itemId, bool useRange, int minAmount, int maxAmount,
                  Random* random, const Curve& curve);

    /// The truncation of the minimum plus the curve at `time` times the range.
    int GetValueAtCurveTime(float time) const;
    /// The value at the generator's next uniform number.
    int GetWeightedRandom(Random& random) const;
    /// Rebuilds the curve from its travelling form when that has keys, and the average with it.
    void ImportCurve();
    void ExportCurve();
    void EvaluateAverage();

    void Members(JsonMembers& member)
    {
        member("Reward", Reward);
        member("UseRange", UseRange);
        member("MinAmount", MinAmount);
        member("MaxAmount", MaxAmount);
        member("SerializableCurve", SerializableCurve);
        member("Average", Average);
    }
};

/// A currency chest, loot box or card pack of the catalogue. Its pictures stay local when the server's table arrives.
class LootBox {
public:
    QString Name;
    QString NameTranslationKey;
    QString NameTranslationKeySpaced;
    QString LootBoxImage;
    /// A card pack's look: the tint of its foil, and the banner picture and text colour of its shop popup.
    QString CardPackFoilMaterial;
    QString CardPackShopPopupBanner;
    QString CardPackShopPopupBannerTextColor;
    QList<LootBoxReward> Rewards;
    Economy::ChanceSettings ChanceSettings;
    QString CurrentThemedUnlockableSetId = QString("");
    /// The themed set whose tiles the box's cards belong to; may be empty.
    std::shared_ptr<ThemedUnlockableSet> _themedUnlockableSet;

    /// "Lootbox_" + name, without collapsing a doubled prefix.
    QString LootboxID() const;
    QString GetTranslatedName() const;
    QString GetTranslatedNameSpaced() const;
    /// Tools for whoever balances the tables: roll once, or a hundred times, and log (and give) what came out.
    QString SimulateRoll();
    QString SimulateRollHundredTimesAndAverage();
    /// Takes the server's name, rewards, a copy of its chances and its themed set id.
    void ImportLootbox(const LootBox& incoming);
    void ExportAllCurves();
    /// Every entry with its amount drawn, the cards turned into rarity cards of the box's (or the override's)
    /// themed set.
    QList<Global::EventReward> Roll(const std::shared_ptr<ThemedUnlockableSet>& themedSetOverride = nullptr);
    /// Every entry is a card or crafting dust, and at least one is a card.
    bool IsCardPackType() const;

    void Members(JsonMembers& member)
    {
        member("Name", Name);
        member("NameTranslationKey", NameTranslationKey);
        member("NameTranslationKeySpaced", NameTranslationKeySpaced);
        member("LootBoxImage", LootBoxImage);
        member("CardPackFoilMaterial", CardPackFoilMaterial);
        member("CardPackShopPopupBanner", CardPackShopPopupBanner);
        member("CardPackShopPopupBannerTextColor", CardPackShopPopupBannerTextColor);
        member("Rewards", Rewards);
        member("ChanceSettings", ChanceSettings);
        member("CurrentThemedUnlockableSetId", CurrentThemedUnlockableSetId);
    }
};

/// A box and the themed set its cards belong to, if any. A reward shown as a box without a box asset, such as a
/// tier of the daily chest, names its popup template and id in the two backups.
struct LootboxAndThemedSet {
    std::shared_ptr<Economy::LootBox> LootBox;
    std::shared_ptr<ThemedUnlockableSet> ThemedSet;
    QString LootBoxBackupPrefab;
    QString LootboxBackupID;
};

/// One tier of the daily player-versus-player chest.
class PvPChest {
public:
    QString ChestName;
    int Threshold = 0;
    QList<Global::EventReward> Rewards;
    QString ChestSprite;
    /// The template of the popup that reveals the tier's rewards.
    QString LootboxPopupPrefab;

    /// Takes the server's threshold and rewards; the name, picture and popup stay.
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
        member("LootboxPopupPrefab", LootboxPopupPrefab);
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
