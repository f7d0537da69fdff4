#pragma once

#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"

#include <QQuickItem>

#include <functional>
#include <optional>

class PvpBoardDisplayObject;

namespace Economy {
class IconRewardItem;
}
Q_MOC_INCLUDE("economy/widgets/IconRewardItem.h")

/// A bubble that a tap on its button shows and the next tap anywhere hides: a fixed text, or in reward mode what
/// the next player level brings, kept up to date on level-up; or a match board's description. The journeys tooltip
/// derives from it.
class ToolTip : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* button MEMBER _button)
    Q_PROPERTY(QQuickItem* tooltip MEMBER _tooltip REQUIRED)
    Q_PROPERTY(bool rewardTooltip MEMBER _rewardTooltip)
    Q_PROPERTY(QQuickItem* rewardTileItem MEMBER _rewardTileItem)
    Q_PROPERTY(Economy::IconRewardItem* rewardIconItem MEMBER _rewardIconItem)
    Q_PROPERTY(QQuickItem* rewardBoardDividerObj MEMBER _rewardBoardDividerObj)
    Q_PROPERTY(QQuickItem* rewardBoardImage MEMBER _rewardBoardImage)
    Q_PROPERTY(QQuickItem* rewardTitle MEMBER _rewardTitle)
    Q_PROPERTY(QQuickItem* rewardName MEMBER _rewardName)
    Q_PROPERTY(QQuickItem* rewardDesc MEMBER _rewardDesc)
    Q_PROPERTY(QString tooltipID MEMBER _tooltipID)

public:
    static constexpr double InteractivityDelay = 0.05;

    Q_INVOKABLE void ShowToolTip();
    Q_INVOKABLE void HideToolTip();
    /// The content for the level after `level`, the 0-based index of the player's current level.
    void RewardInit(int level);
    void InitContentAsPvpBoard(const PvpBoardDisplayObject& board);
    /// The new level, from the level-up event.
    void PostLevelUpUiUpdated(int level) { RewardInit(level); }

    bool CanShowTooltip() const { return _canShowTooltip; }
    bool IsShowing() const { return _showingTooltip; }
    QString Title() const { return _title; }
    QString Name() const { return _name; }
    QString Description() const { return _description; }

    /// The rewards of the level table's entry at an index; none past its end.
    static std::function<QList<Global::EventReward>(int level)> LevelRewards;
    /// The number of levels in the table.
    static std::function<int()> LevelCount;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTexts();
    void ShowIcon();

    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _tooltip;
    bool _rewardTooltip = false;
    QPointer<QQuickItem> _rewardTileItem, _rewardBoardDividerObj, _rewardBoardImage;
    QPointer<Economy::IconRewardItem> _rewardIconItem;
    QPointer<QQuickItem> _rewardTitle, _rewardName, _rewardDesc;
    QString _tooltipID;
    double _interactivityTimer = InteractivityDelay;
    bool _showingTooltip = false;
    bool _canShowTooltip = true;
    bool _released = false;
    QString _title, _name, _description;
    QMetaObject::Connection _clickConnection;
};
