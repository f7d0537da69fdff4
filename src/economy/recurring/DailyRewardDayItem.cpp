#include "economy/recurring/DailyRewardDayItem.h"

#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"

#include <QVariantMap>

QML_TYPE(Economy::DailyRewardDayItem, "DailyRewardDayItem")

namespace Economy {

namespace {

/// The picture of a reward: the catalogue's for a currency or box, a card for a tile design.
QString RewardPicture(const Global::EventReward& reward)
{
    const auto container = RewardUtil::ConvertToProgressionRewardContainer(reward);
    if (container && container->GetRewardType() == ProgressionRewardType::Consumable) {
        const QString picture = static_cast<const ProgressionRewardConsumableContainer&>(*container).ConsumableImage;
        if (!picture.isEmpty())
            return picture;
    }
    return "🎴";
}

} // namespace

void DailyRewardDayItem::Initialize(const QList<Global::EventReward>& rewards, bool completed, bool today,
                                    bool tomorrow, bool awardMode)
{
    _storedRewards = rewards;
    ShowRewards(1);
    _dayText = Translate("daily_login_day") + " " + QString::number(_dayNumber);
    _completedState = completed && !today;
    _todayTomorrowText = today ? Translate("daily_reward_today") : tomorrow ? Translate("daily_reward_tomorrow") : "";
    _todayState = completed && today;
    _doubled = false;
    emit changed();
    if (_todayState && awardMode && FindClip("DailyRewardCollected"))
        PlayClip("DailyRewardCollected");
}

void DailyRewardDayItem::DoubleRewardUI()
{
    _doubled = true;
    ShowRewards(2);
    emit changed();
}

void DailyRewardDayItem::ShowRewards(int factor)
{
    // TODO(IconRewardItem): one IconRewardItem per reward slot, Initialize(reward, false, 0).
    _rewardIcons.clear();
    for (const auto& reward : _storedRewards) {
        QVariantMap icon;
        icon["picture"] = RewardPicture(reward);
        icon["amount"] = reward.Amount * factor;
        _rewardIcons.append(icon);
    }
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
    const int rewardIndex = std::min(streak, 4);
    for (int j = 0; j < days.size(); ++j) {
        const QList<Global::EventReward> rewards = j < entries.size() ? entries.at(j).Rewards
                                                                      : QList<Global::EventReward>();
        days[j]->Initialize(rewards, j <= rewardIndex, j == rewardIndex, j == rewardIndex + 1,
                            j == rewardIndex ? awardToday : true);
    }
    return days;
}

} // namespace Economy
