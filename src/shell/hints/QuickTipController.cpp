/*
 * Hides all tips, then shows one from the list that fits the current event, starting at random and
 * stepping on by one at each creation.
 */
#include "shell/hints/QuickTipController.h"

#include "engine/core/Random.h"
#include "engine/scene/QmlType.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "shell/model/Model.h"

QML_TYPE(QuickTipController)

int QuickTipController::TIP_NUM = -1;

void QuickTipController::OnCreate()
{
    for (QQuickItem* tip : std::as_const(_regularTips))
        tip->setVisible(false);
    for (QQuickItem* tip : std::as_const(_dailyChallengeTips))
        tip->setVisible(false);
    const auto event = Global::Model::getInstance().CurrentEventConfig();
    const bool daily = event && event->EventGameType == EventGameType::DailyChallenge;
    const QList<QQuickItem*>& tips = daily ? _dailyChallengeTips : _regularTips;
    // An empty list leaves the shared index as it was.
    if (tips.isEmpty())
        return;
    // The index carries over between lists: after regular tip 5, a daily list of three would get
    // 6, which is past its end, so it starts at 0.
    if (TIP_NUM == -1)
        TIP_NUM = Random::Shared().Range(0, int(tips.size()));
    else if (++TIP_NUM >= tips.size())
        TIP_NUM = 0;
    tips[TIP_NUM]->setVisible(true);
}
