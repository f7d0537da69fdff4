/*
 * Turns the rewards of a chest into pictures with their texts and brings them from the chest to
 * the tray. LootboxRewardItem::Initialize picks the look, and for cards it hands the filling
 * picture to CollectionsAlbumCharacter, where SetFill alone changes the bar and its per cent. The
 * emerge, bloop and tray calls then animate that look, while GoToTrayInstant and FillBarInstant
 * jump straight to its end. The animated bar is worked out from the player's stored card count,
 * which is taken to include the prize already, so the reward has to be granted before its item
 * emerges.
 */
#include "economy/reveals/LootboxRewardItem.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tiles/RevealSound.h"
#include "engine/core/Texts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(Economy::CollectionsAlbumCharacter, "CollectionsAlbumCharacter")
QML_TYPE(Economy::LootboxPopupItem, "LootboxPopupItem")
QML_TYPE(Economy::LootboxRewardItem, "LootboxRewardItem")

namespace Economy {

namespace {

// A fill this close to 1 counts as complete, so a tiny rounding loss in a sum of fractions does
// not hold the bar back.
constexpr double Complete = 0.9999;

int ShardCount(const QString& shardID)
{
    return RewardUtil::GetShardAmount(shardID, *UserStateUtil::Data());
}

int ShardNeeded(const QString& shardID)
{
    return RewardUtil::GetShardThreshold(shardID, *UserStateUtil::Data());
}

/// What a prize other than a tile or cards is, said after its amount: "gems" of "120 gems", "Silver Chest".
QString PrizeUnit(const Global::EventReward& reward, const ProgressionRewardConsumableContainer& prize)
{
    // Only exactly one takes the singular; an amount of 0 reads in the plural.
    const bool one = prize.Amount == 1;
    switch (prize.ConsumableType) {
    case ProgressionConsumableType::Gem:
        return Translate(one ? "prize_unit_gem" : "prize_unit_gems");
    case ProgressionConsumableType::Ticket:
        return Translate(one ? "prize_unit_ticket" : "prize_unit_tickets");
    case ProgressionConsumableType::XP:
        return Translate("prize_unit_xp");
    case ProgressionConsumableType::CraftingDust:
        return Translate("prize_unit_dust");
    default: {
        // A chest or a pack goes by its box's name.
        const auto box =
            RewardUtil::IsRewardLootboxType(reward) ? RewardUtil::GetLootboxAndSetFromEventReward(reward) : nullptr;
        // Without a box the prize's own name serves: the plain one when it has no translation key,
        // the translated one otherwise.
        const QString name = box && box->LootBox                            ? box->LootBox->GetTranslatedName()
                             : prize.ConsumableNameTranslationKey.isEmpty() ? prize.ConsumableName
                                                                            : prize.TranslatedDisplayName();
        return one ? name : Translate("prize_unit_boxes", name);
    }
    }
}

} // namespace

void CollectionsAlbumCharacter::Initialize(const QString& shardID, bool showPercent)
{
    _showPercent = showPercent;
    const auto shard = RewardUtil::GetShard(shardID);
    _consumable = shard ? shard->GetContainer() : nullptr;
    _amount = ShardCount(shardID);
    const int needed = ShardNeeded(shardID);
    // A negative count or a threshold of 0 or less shows as full, which also keeps the division
    // away from zero. Otherwise 5 of 20 cards give 0.25.
    SetFill(_amount < 0 || needed <= 0 ? 1.0 : double(_amount) / needed, false);
    if (_consumable) {
        _characterImage->setProperty("name", _consumable->ConsumableImage);
        _characterImageEmpty->setProperty("name", _consumable->ConsumableImage);
    }
}

void CollectionsAlbumCharacter::SetFill(double percent, bool playParticles)
{
    _fill = percent;
    emit fillChanged();
    // The value is a fraction of 1 and is rounded down for the text: 199 of 200 cards give 0.995
    // and read 99%, not 100%.
    _percentText->setProperty("text", QString::number(int(std::floor(percent * 100))) + "%");
    if (percent >= Complete) {
        _progressCompleteObject->setVisible(true);
        _progressIncompleteObject->setVisible(false);
        if (playParticles) {
            // The template's "Completed" clip is the burst: the screen draws no particle systems.
            if (FindClip("Completed"))
                PlayClip("Completed");
            // The sound does not depend on the clip: a template without "Completed" still plays
            // it.
            PlayRevealSound("LootboxUnlockCharacter");
        }
    } else if (_showPercent) {
        _progressIncompleteObject->setVisible(true);
    }
}

void CollectionsAlbumCharacter::SetProgressObjectActive(bool activeStatus)
{
    // Switches both marks together, whatever the fill is; a later SetFill can show one of them
    // again.
    _progressIncompleteObject->setVisible(activeStatus);
    _progressCompleteObject->setVisible(activeStatus);
}

void LootboxPopupItem::OnStart()
{
    PlayRevealSound("LootBoxSpawning");
    if (!_appearAudioID.isEmpty())
        PlayRevealSound(_appearAudioID);
}

void LootboxPopupItem::TriggerOpen()
{
    // The flag is set on the first call and not reset here, so further calls neither restart nor
    // repeat the clip.
    if (_triggeredOpen)
        return;
    _triggeredOpen = true;
    PlayClip("TriggerOpen");
}

void LootboxRewardItem::Initialize(const Global::EventReward& lootBoxReward)
{
    _reward = lootBoxReward;
    const auto container = RewardUtil::ConvertToProgressionRewardContainer(lootBoxReward);
    // All three looks go off first and the branches switch on what they need. A reward whose
    // container is null or of neither kind therefore shows nothing.
    _generalState->setVisible(false);
    _shardState->setVisible(false);
    _tileItem->setVisible(false);
    if (const auto* tile = dynamic_cast<const ProgressionRewardUnlockableContainer*>(container.get())) {
        _tileItem->setVisible(true);
        _tileItem->Initialize(*tile, nullptr, true);
        _desc->setProperty("text", tile->TranslatedDisplayName());
        _unitText->setProperty("text", QString());
        _generalState->setVisible(true);
        _image->setVisible(false);
    } else if (const auto* consumable = dynamic_cast<const ProgressionRewardConsumableContainer*>(container.get())) {
        if (consumable->ConsumableType == ProgressionConsumableType::Shard) {
            _shardState->setVisible(true);
            _characterItem->Initialize(lootBoxReward.ItemId, true);
            // A card the catalogue does not know goes by its id.
            const auto shard = RewardUtil::GetShard(lootBoxReward.ItemId);
            _cardsText->setProperty("text",
                                    TileTexts::CardsOf(shard ? shard->TranslatedDisplayName() : lootBoxReward.ItemId,
                                                       lootBoxReward.Amount));
        } else {
            _image->setProperty("name", consumable->ConsumableImage);
            _desc->setProperty("text", QString::number(consumable->Amount));
            _unitText->setProperty("text", PrizeUnit(lootBoxReward, *consumable));
            _generalState->setVisible(true);
        }
    }
}

int LootboxRewardItem::Needed() const
{
    return ShardNeeded(_reward.ItemId);
}

void LootboxRewardItem::AnimationPlayEmerge()
{
    if (RewardUtil::IsRewardShardType(_reward) && Needed() > 0) {
        // Sets the bar back to where it stood before the prize, so that the bloop can fill it
        // again: 12 stored, 5 won and 20 needed start it at 7 / 20 = 0.35. A negative count is
        // taken as 0.
        const int count = std::max(0, RewardUtil::GetShardAmountReal(_reward.ItemId, *UserStateUtil::Data()));
        _characterItem->SetFill(std::max(0, count - _reward.Amount) / double(Needed()), false);
    }
    PlayClip("LootItem_Emerge");
}

void LootboxRewardItem::AnimationPlayBloop(int amount, double bloopDelay)
{
    // Runs as a routine of this item, so the StopAllRoutines in GoToTrayInstant can cut it short.
    StartRoutine(BloopSequence(amount, bloopDelay));
}

void LootboxRewardItem::PlayFloat()
{
    if (Clip floating = FindClip("LootItem_Float"))
        floating.Play();
}

void LootboxRewardItem::AnimateToTray(QPointF trayPos)
{
    Tween::Move(this, trayPos, 0.6).Ease(QEasingCurve::InOutExpo);
    Tween::Scale(this, 0.65, 0.6).Ease(QEasingCurve::InOutExpo);
    PlayFloat();
}

void LootboxRewardItem::GoToTrayInstant(QPointF trayPos)
{
    // Routines, tweens and clips have to stop before the final values are set; one still running
    // could move, scale or refill the item afterwards. The end position and the scale of 0.65 are
    // those of AnimateToTray.
    StopAllRoutines();
    Tween::KillAll(this);
    for (const char* clip : {"LootItem_Emerge", "LootItem_Bloop"})
        if (Clip running = FindClip(clip))
            running.Stop();
    setPosition(trayPos);
    setScale(0.65);
    setOpacity(1);
    PlayFloat();
}

void LootboxRewardItem::FillBarInstant()
{
    if (!RewardUtil::IsRewardShardType(_reward) || Needed() <= 0)
        return;
    // The prize is the least that is shown, even if the stored count is lower: 0 stored and 5 won
    // of 20 needed give 0.25. The cap below keeps the fill at 1 when more than enough are stored.
    const int current =
        std::max(RewardUtil::GetShardAmountReal(_reward.ItemId, *UserStateUtil::Data()), _reward.Amount);
    _characterItem->SetFill(std::min(current, Needed()) / double(Needed()), false);
}

Routine LootboxRewardItem::BloopSequence(int amount, double bloopDelay)
{
    // Three delays pass before the bar moves, and the filling time grows with the prize: 5 cards
    // at 0.1 seconds wait 0.3 seconds, then fill for 0.5.
    co_await Seconds(bloopDelay);
    co_await Seconds(bloopDelay);
    co_await Seconds(bloopDelay);
    co_await FillableBarSequence(bloopDelay * amount);
}

Routine LootboxRewardItem::FillableBarSequence(double totalTime)
{
    const int amount = _reward.Amount;
    const int needed = Needed();
    if (amount <= 0 || needed <= 0)
        co_return;
    const int current = RewardUtil::GetShardAmountReal(_reward.ItemId, *UserStateUtil::Data());
    // Starts from the count before the prize, as AnimationPlayEmerge does, so the bar does not
    // jump when the filling begins.
    double value = std::max(0, current - amount);
    // Divided as a double, so that prizes under ten cards still move in tenths: 5 cards add 0.5 at
    // a time, and from 7 of 20 the fill goes 0.375, 0.4 and so on up to 0.6.
    const double step = amount / 10.0;
    double left = amount;
    while (left > 0) {
        const double add = std::min(step, left);
        value += add;
        left -= add;
        // Reaching the threshold ends the sequence with the burst, and the rest of the prize is
        // not played: from 17 of 20 with 5 won, the sixth step of 0.5 fills it.
        if (value >= needed) {
            _characterItem->SetFill(1, true);
            co_return;
        }
        _characterItem->SetFill(value / needed, true);
        PlayClip("LootItem_Bloop");
        co_await Seconds(totalTime / 10);
    }
}

} // namespace Economy
