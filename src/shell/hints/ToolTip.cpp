/*
 * Opens a bubble from a button, closes it on a later tap anywhere, and fills it with what a level
 * brings. Enabling hooks up the click, the window's event filter and, for a reward tooltip, the
 * level-up event; disabling undoes this. The filter only notes a release, and OnUpdate decides
 * whether it closes the bubble. One countdown holds back both opening and closing. RewardInit
 * writes the texts and also decides whether the bubble may open at all.
 */
#include "shell/hints/ToolTip.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/ProgressionChapterTable.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/ProgressionRewardTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/slides/SlidesScript.h"

#include <QQuickWindow>

QML_TYPE(ToolTip)

using Global::EventCurrencies;
using Global::EventReward;

namespace {

const Economy::ProgressionManager* Progression()
{
    return Economy::ProgressionManager::Instance();
}

// Takes null, so a template may leave out the parts it does not need.
void Show(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

} // namespace

// A replaceable function, as is LevelCount, so the source of the levels can be swapped without
// touching RewardInit. A missing table or a level outside it gives no rewards, which sends
// RewardInit on to chapters and unlocks.
std::function<QList<EventReward>(int)> ToolTip::LevelRewards = [](int level) {
    const auto table = Progression()->LevelTable();
    return table && level >= 0 && level < table->ProgressionLevels.size() ? table->ProgressionLevels[level].Rewards
                                                                          : QList<EventReward>();
};

std::function<int()> ToolTip::LevelCount = [] {
    const auto table = Progression()->LevelTable();
    return table ? int(table->ProgressionLevels.size()) : 0;
};

void ToolTip::OnEnable()
{
    if (_rewardTooltip)
        Economy::ProgressionManager::Instance()->LeveledUp.Subscribe(this, &ToolTip::PostLevelUpUiUpdated);
    // The signal is looked up by name at run time, so the button can be of any type that has
    // clicked().
    if (_button)
        _clickConnection = connect(_button, SIGNAL(clicked()), this, SLOT(ShowToolTip()));
    // The filter sits on the window so that it sees releases outside the tooltip too.
    if (QQuickWindow* window = Stage::Window())
        window->installEventFilter(this);
    if (_rewardTooltip) {
        const auto data = UserStateUtil::Data();
        RewardInit(data ? data->CurrentLevel : 0);
    }
    // HideToolTip does nothing while the countdown runs, so a rest left from an earlier showing is
    // dropped first.
    _interactivityTimer = 0;
    HideToolTip();
}

void ToolTip::OnDisable()
{
    // Done whether or not the bubble is open: disabling does not go through HideToolTip, and an
    // open one would leave the tree locked.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->UnlockLevelTree();
    if (auto* progression = Economy::ProgressionManager::Existing())
        progression->LeveledUp.Unsubscribe(this);
    disconnect(_clickConnection);
    if (QQuickWindow* window = Stage::Window())
        window->removeEventFilter(this);
}

bool ToolTip::eventFilter(QObject* watched, QEvent* event)
{
    // Only noted here and passed on below, so the tap still reaches whatever lies under it.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd)
        _released = true;
    return Node::eventFilter(watched, event);
}

void ToolTip::OnUpdate()
{
    if (_interactivityTimer > 0)
        _interactivityTimer -= Clock::DeltaTime();
    // A tap anywhere closes the bubble, but not the tap that opened it.
    if (_showingTooltip && _released && _interactivityTimer <= 0)
        HideToolTip();
    // Cleared every frame, so a release during the countdown is forgotten and does not close the
    // bubble once the time is up.
    _released = false;
}

void ToolTip::ShowToolTip()
{
    if (!_canShowTooltip || (_tooltip && _tooltip->isVisible()) || _interactivityTimer > 0)
        return;
    // Keeps the bubble open for at least this long; HideToolTip sets the same delay before it can
    // open again.
    _interactivityTimer = InteractivityDelay;
    Show(_tooltip, true);
    _showingTooltip = true;
    // The window's filter sees the release before the button turns it into a click, so the opening
    // tap may already be noted.
    _released = false;
    AnalyticsInterface::OnTooltipShown(_tooltipID);
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->LockLevelTree();
}

void ToolTip::HideToolTip()
{
    if (!_tooltip || !_tooltip->isVisible() || _interactivityTimer > 0)
        return;
    _interactivityTimer = InteractivityDelay;
    Show(_tooltip, false);
    _showingTooltip = false;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->UnlockLevelTree();
}

void ToolTip::ShowIcon(const QString& picture)
{
    Show(_rewardIconItem, true);
    // An empty picture shows the item with the name it already has.
    if (_rewardIconItem && !picture.isEmpty())
        _rewardIconItem->setProperty("name", picture);
}

void ToolTip::RewardInit(int level)
{
    // Stays false unless a reward, chapter or unlock is found below, so a level that brings
    // nothing has no bubble to open.
    _canShowTooltip = false;
    // Levels count from 0 here, and the title names the level after this one as counted from 1:
    // level 0 gives 2.
    _title = Translate("tooltip_reward_title", level + 2);
    _name.clear();
    _description.clear();
    const QList<EventReward> rewards = LevelRewards(level);
    Show(_rewardTileItem, false);
    Show(_rewardIconItem, false);
    Show(_rewardBoardDividerObj, false);
    Show(_rewardBoardImage, false);
    // TODO(RewardIconItem): Init(reward, as a level reward, level).
    // Read once: a level tree holds a tooltip for every level.
    static const auto table = Economy::ProgressionRewardTable::BuiltIn();

    if (!rewards.isEmpty()) {
        // Only the first reward is described, even when the level gives several.
        const EventReward& reward = rewards.first();
        _canShowTooltip = true;
        if (reward.Currency == EventCurrencies::TileBack) {
            const Economy::ProgressionRewardUnlockableContainer tile(Economy::ProgressionUnlockableType::TileBack,
                                                                     reward.ItemId);
            Show(_rewardTileItem, true);
            if (auto* item = qobject_cast<Economy::RewardTileItem*>(_rewardTileItem.data()))
                item->Initialize(tile, nullptr, false);
            _name = tile.TranslatedDisplayName() + " " + Translate("tooltip_reward_tile_suffix");
            _description = Translate("tooltip_reward_desc_tiles");
        } else if (reward.Currency == EventCurrencies::Ticket) {
            ShowIcon(table->RewardSprites.value("TicketRewardSprite"));
            _name = QString::number(reward.Amount) + " " + Translate("tooltip_tickets_title");
            _description = Translate("tooltip_reward_desc_tickets");
        } else if (reward.Currency == EventCurrencies::Gem) {
            ShowIcon(table->RewardSprites.value("GemRewardSprite"));
            _name = QString::number(reward.Amount) + " " + Translate("shop_gems");
            _description = Translate("tooltip_reward_desc_gems");
        } else {
            ShowIcon({});
        }
        SetTexts();
        // A level with rewards never gets to the chapter and unlock texts below.
        return;
    }

    const int next = level + 1;
    const auto chapter = Progression()->GetChapterForLevel(next);
    const bool startsAtNext = chapter && chapter->LevelStartIndex == next;
    // With a chapter starting at 5, level 4 announces it. The last level, 49 of 50, does so
    // without a start, and level 0 never does.
    if (level != 0 && (startsAtNext || level == LevelCount() - 1)) {
        _canShowTooltip = true;
        ShowIcon("📖");
        // The chapter index counts from 0, the title from 1.
        _name = Translate("chapter_title_generic", Progression()->GetChapterIndexForLevel(next) + 1);
        _description = Translate("tooltip_reward_desc_chapter");
    }
    const int dailyChallengeUnlock = Economy::LevelProgress::DailyChallengeUnlockLevel();
    const int eventsUnlock = Economy::LevelProgress::EventsUnlockLevel();
    // The first match wins: a board, then the daily challenge, then events. It also replaces the
    // icon, name and description that a chapter start has just set, while the title stays.
    if (const auto board = EventUtil::GetInstantPvpConfigUnlockedAtLevel(level + 2)) {
        const PvpBoardDisplayObject& display =
            PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromEventConfig(BoardModeFacts{board->EventTagline});
        _canShowTooltip = true;
        ShowIcon(display.BoardIcon());
        Show(_rewardBoardDividerObj, true);
        Show(_rewardBoardImage, true);
        if (_rewardBoardImage)
            _rewardBoardImage->setProperty("name", display.BoardThumbnail());
        _name = Translate(display.NameTranslationString()) + " " + Translate("tooltip_reward_board_suffix");
        _description = Translate(display.DescTranslationString());
    } else if (next == dailyChallengeUnlock) {
        _canShowTooltip = true;
        ShowIcon("📅");
        _name = Translate("dc_unlocked");
        _description = Translate("tooltip_reward_desc_dc");
    } else if (next == eventsUnlock) {
        _canShowTooltip = true;
        ShowIcon("🏆");
        _name = Translate("events_unlocked");
        _description = Translate("tooltip_reward_desc_events");
    }
    SetTexts();
}

// Fills the bubble for a board without looking at any level, and so without a title. On a reward
// tooltip, a later enabling runs RewardInit and replaces this content.
void ToolTip::InitContentAsPvpBoard(const PvpBoardDisplayObject& board)
{
    _canShowTooltip = true;
    Show(_rewardTileItem, false);
    ShowIcon(board.BoardIcon());
    Show(_rewardBoardDividerObj, true);
    Show(_rewardBoardImage, true);
    if (_rewardBoardImage)
        _rewardBoardImage->setProperty("name", board.BoardThumbnail());
    // Emptied so that SetTexts wipes a level title left by RewardInit.
    _title.clear();
    _name = Translate(board.NameTranslationString()) + " " + Translate("tooltip_reward_board_suffix");
    _description = Translate(board.DescTranslationString());
    SetTexts();
}

// Copies the three strings to whichever text items the template has. Empty strings are written
// too, which clears what an earlier level left.
void ToolTip::SetTexts()
{
    if (_rewardTitle)
        _rewardTitle->setProperty("text", _title);
    if (_rewardName)
        _rewardName->setProperty("text", _name);
    if (_rewardDesc)
        _rewardDesc->setProperty("text", _description);
}
