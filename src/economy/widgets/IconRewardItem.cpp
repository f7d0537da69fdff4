/*
 * Turns a reward, or the level it belongs to, into an icon, a name and an amount text. Initialize
 * first looks for something that the level unlocks and returns at the first match; otherwise it
 * names the reward through NameOf and takes the picture from the reward's container. Each picture
 * goes through SetRewardSprite, whose signal also announces the name, so the name has to be set
 * before it. The image and amount items are checked before use, so a template may lack the amount.
 */
#include "economy/widgets/IconRewardItem.h"

#include "economy/collection/TileTexts.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"

QML_TYPE(Economy::IconRewardItem, "IconRewardItem")

namespace Economy {

void IconRewardItem::Initialize(const std::optional<Global::EventReward>& reward, bool levelReward, int levelIndex)
{
    // Clears whatever tint the image had before, as the widget can be initialized again.
    if (_image)
        _image->setProperty("tint", QColor(Qt::white));
    _name.clear();
    const auto& sprites = RewardUtil::RewardTable()->RewardSprites;
    if (levelReward) {
        // levelIndex counts from zero and levels from one, so index 4 is level 5.
        const int level = levelIndex + 1;
        const auto chapter = ProgressionManager::Instance()->GetChapterForLevel(level);
        // The order of these checks is their priority: chapter, board mode, daily challenge,
        // events, and only then the reward itself. The first level is kept out of the chapter
        // case, although a chapter may start there.
        if (levelIndex > 0 &&
            ((chapter && chapter->LevelStartIndex == level) || levelIndex == LevelProgress::MaxLevel())) {
            // An index equal to MaxLevel gets the chapter icon too, but it has a name only if a
            // chapter really starts at that level. The chapter index counts from zero, so index 2
            // is named as chapter 3.
            if (chapter && chapter->LevelStartIndex == level)
                _name = Translate("level_up_blast_chapter_desc",
                                  ProgressionManager::Instance()->GetChapterIndex(chapter) + 1);
            SetRewardSprite(sprites.value("ChapterRewardIcon"));
            return;
        }
        // What the level opens stands in for its reward, and is named as such.
        if (const auto mode = EventUtil::GetInstantPvpConfigUnlockedAtLevel(levelIndex + 2)) {
            _name = Translate("mode_unlocked", Translate(LevelProgress::BoardDisplayOf(*mode).NameTranslationString()));
            SetRewardSprite(LevelProgress::BoardDisplayOf(*mode).BoardIcon());
            return;
        }
        if (level == LevelProgress::DailyChallengeUnlockLevel()) {
            _name = Translate("mode_unlocked", Translate("dc_unlocked"));
            SetRewardSprite(sprites.value("DailyChallengeRewardIcon"));
            return;
        }
        if (level == LevelProgress::EventsUnlockLevel()) {
            _name = Translate("mode_unlocked", Translate("events_unlocked"));
            SetRewardSprite(sprites.value("EventsRewardIcon"));
            return;
        }
    }
    // Nothing to show: the empty sprite clears the picture, and the name was already cleared
    // above.
    if (!reward) {
        SetRewardSprite({});
        return;
    }
    // Set before any sprite, because spriteChanged is also what tells bindings to read the name
    // again.
    _name = NameOf(*reward);
    const auto container = RewardUtil::ConvertToProgressionRewardContainer(*reward);
    if (!container)
        return;
    if (const auto* consumable = dynamic_cast<const ProgressionRewardConsumableContainer*>(container.get())) {
        // A shard's picture depends on which item it is for, so it is looked up by ItemId. Other
        // consumables bring both picture sizes in their container.
        if (consumable->ConsumableType == ProgressionConsumableType::Shard)
            SetRewardSprite(_useBigRewardSprites
                                ? RewardUtil::GetConsumableImageLarge(consumable->ConsumableType, reward->ItemId)
                                : RewardUtil::GetConsumableImageSmall(consumable->ConsumableType, reward->ItemId));
        else
            SetRewardSprite(_useBigRewardSprites ? consumable->ConsumableImageLarge : consumable->ConsumableImageSmall);
        SetAmountText(QString::number(reward->Amount));
    } else if (const auto* tile = dynamic_cast<const ProgressionRewardUnlockableContainer*>(container.get())) {
        SetRewardSprite(
            sprites.value(_useBigRewardSprites ? "UnlockableShardRewardSpriteLarge" : "UnlockableShardRewardSprite"));
        // An unlockable shows its name where a consumable shows its count, over one shared picture
        // that doesn't depend on the item.
        SetAmountText(tile->TranslatedDisplayName());
    }
}

// Depends on the reward alone and not on any widget. A currency without a case here, or a shard or
// tile back whose item isn't found, gives an empty string.
QString IconRewardItem::NameOf(const Global::EventReward& reward)
{
    using C = Global::EventCurrencies;
    switch (reward.Currency) {
    case C::Ticket:
        return Translate("reward_name_tickets");
    case C::Gem:
        return Translate("reward_name_gems");
    case C::XP:
        return Translate("reward_name_xp");
    case C::CraftingDust:
        return Translate("reward_name_dust");
    case C::CurrencyChestBronze:
        return Translate("lootbox_chestbronze_name");
    case C::CurrencyChestSilver:
        return Translate("lootbox_chestsilver_name");
    case C::CurrencyChestGold:
        return Translate("lootbox_chestgold_name");
    case C::CurrencyChestPlatinum:
        return Translate("lootbox_chestplatinum_name");
    case C::CardPackCommon:
        return Translate("lootbox_cardpackcommon_name");
    case C::CardPackRare:
        return Translate("lootbox_cardpackrare_name");
    case C::CardPackEpic:
        return Translate("lootbox_cardpackepic_name");
    case C::Lootbox:
        return Translate("card_pack_title");
    case C::Shard:
        if (const auto shard = RewardUtil::GetShard(reward.ItemId))
            return shard->TranslatedDisplayName();
        return {};
    case C::TileBack:
        if (const auto tile = RewardUtil::GetUnlockable(reward.ItemId))
            return TileTexts::DisplayName(*tile);
        return {};
    default:
        return {};
    }
}

void IconRewardItem::SetRewardSprite(const QString& sprite)
{
    if (_image)
        _image->setProperty("name", sprite);
    // Emitted even without an image item or with an unchanged sprite, since the name may have
    // changed.
    emit spriteChanged();
}

QString IconRewardItem::Sprite() const
{
    // The image item itself holds the sprite name; no copy is kept, so without an image this is
    // empty.
    return _image ? _image->property("name").toString() : QString();
}

void IconRewardItem::UpdateRewardAmount(int amount)
{
    // Replaces the text only; picture and name stay as Initialize left them.
    SetAmountText(QString::number(amount));
}

QString IconRewardItem::AmountText() const
{
    return _amount ? _amount->property("text").toString() : QString();
}

void IconRewardItem::SetAmountText(const QString& text)
{
    if (_amount)
        _amount->setProperty("text", text);
}

void IconRewardItem::PlayAnim()
{
    if (Clip clip = Clip::Find(this, "Reward"))
        clip.Play();
}

} // namespace Economy
