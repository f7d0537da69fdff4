#include "economy/rewards/LootBox.h"

#include "economy/rewards/RewardTerms.h"
#include "engine/core/Texts.h"

namespace Economy {

QString LootBox::LootboxID() const
{
    return RewardTerms::PREFIX_ID_LOOTBOX + Name;
}

void LootBox::ImportLootbox(const LootBox& incoming)
{
    Name = incoming.Name;
    Rewards = incoming.Rewards;
    ChanceSettings = incoming.ChanceSettings;
    CurrentThemedUnlockableSetId = incoming.CurrentThemedUnlockableSetId;
}

QString RarityUiData::TranslatedName() const
{
    return Translate(NameTranslationKey);
}

} // namespace Economy
