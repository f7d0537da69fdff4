/*
 * Fills one day's tile of the daily gift and lays out a whole row of them from the table and the
 * streak. LayOutDays finds the tiles among the row's children, gives each its rewards and state
 * through Initialize, then doubles today's if its claim was recorded as doubled. The tile keeps
 * the plain rewards and scales them only when filling the icons, and QML reads the texts and flags
 * again on the changed signal.
 */
#include "economy/recurring/DailyRewardDayItem.h"

#include "economy/widgets/IconRewardItem.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(Economy::DailyRewardDayItem, "DailyRewardDayItem")

namespace Economy {

// An earlier day gets completedState and today gets todayState, never both. The collected clip
// needs todayState, award mode and a clip of that name.
void DailyRewardDayItem::Initialize(const QList<Global::EventReward>& rewards, bool completed, bool today,
                                    bool tomorrow, bool awardMode)
{
    _storedRewards = rewards;
    ShowRewards(1);
    _dayText = Translate("daily_login_day") + " " + QString::number(_dayNumber);
    _completedState = completed && !today;
    _todayTomorrowText = today ? Translate("daily_reward_today") : tomorrow ? Translate("daily_reward_tomorrow") : "";
    _todayState = completed && today;
    // Cleared on each layout, so LayOutDays has to call DoubleRewardUI after Initialize, not
    // before.
    _doubleRewardObj = false;
    emit changed();
    if (_todayState && awardMode && FindClip("DailyRewardCollected"))
        PlayClip("DailyRewardCollected");
}

void DailyRewardDayItem::DoubleRewardUI()
{
    _doubleRewardObj = true;
    ShowRewards(2);
    emit changed();
}

void DailyRewardDayItem::ShowRewards(int factor)
{
    // The icons are gathered afresh from the row on each call; without a row the list stays empty
    // and nothing is drawn.
    _rewardItems.clear();
    if (_rewardRow)
        for (QQuickItem* child : _rewardRow->childItems())
            if (auto* icon = qobject_cast<IconRewardItem*>(child))
                _rewardItems.append(icon);
    for (int slot = 0; slot < _rewardItems.size(); ++slot) {
        IconRewardItem* icon = _rewardItems.at(slot);
        // With three icons and two rewards, the third icon is hidden.
        icon->setVisible(slot < _storedRewards.size());
        if (slot >= _storedRewards.size())
            continue;
        // Scales a copy, so a repeated doubling still shows twice the stored amount: 50 becomes
        // 100, not 200.
        Global::EventReward reward = _storedRewards.at(slot);
        reward.Amount *= factor;
        icon->Initialize(reward, false, 0);
    }
}

// The key is the claim's date as text, so a new claim gets a new key and no longer matches the one
// saved for an earlier doubling.
QString DailyRewardDayItem::ClaimKey(const MvPrivateUserStateData& data)
{
    const auto date = data.DailyRewardLastClaimDate ? data.DailyRewardLastClaimDate->Date() : std::nullopt;
    return date ? SerializableDateTime::ToCanonicalText(*date) : QString();
}

QList<DailyRewardDayItem*> DailyRewardDayItem::LayOutDays(QQuickItem* row, const DailyGiftTable& table, int streak,
                                                          bool awardToday)
{
    QList<DailyRewardDayItem*> days;
    if (!row)
        return days;
    for (QQuickItem* child : row->childItems())
        if (auto* day = qobject_cast<DailyRewardDayItem*>(child))
            days.append(day);
    const auto& entries = table.GiftsPerDay.RewardsPerDay;
    // With streak 2, tiles 0 and 1 are completed, tile 2 is today and tile 3 tomorrow. From streak
    // 4 on, tile 4 stays today.
    const int rewardIndex = std::min(streak, 4);
    for (int j = 0; j < days.size(); ++j) {
        // A table shorter than the row leaves the remaining tiles without rewards, which hides
        // their icons.
        const QList<Global::EventReward> rewards =
            j < entries.size() ? entries.at(j).Rewards : QList<Global::EventReward>();
        days[j]->Initialize(rewards, j <= rewardIndex, j == rewardIndex, j == rewardIndex + 1,
                            j == rewardIndex ? awardToday : true);
    }
    // Today's gift, once it was doubled and taken, shows what it gave wherever the days are shown again.
    if (UserStateUtil::UserStatesSet() && rewardIndex < days.size()) {
        const QString claim = ClaimKey(*UserStateUtil::Data());
        if (!claim.isEmpty() && claim == SaveDataManager::Instance()->DoubledDailyGiftClaim())
            days[rewardIndex]->DoubleRewardUI();
    }
    return days;
}

} // namespace Economy
