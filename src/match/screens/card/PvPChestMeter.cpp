/*
 * Shows the chest meter in standard multiplayer matches and turns chest progress into an animated
 * fill. TestShowPvPChest decides whether it appears; the update, win and reset calls do nothing
 * until it has. Progress comes from the chest controller's payout check and reaches the template
 * through one tween on the fill property.
 */
#include "match/screens/card/PvPChestMeter.h"

#include "economy/recurring/PvPChestController.h"
#include "economy/rewards/LootBox.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(PvPChestMeter)

namespace {

SceneInstance<PvPChestMeter> instance;

constexpr double FillSeconds = 0.5;

Economy::PvPChestController* Chests()
{
    return Economy::PvPChestController::Instance();
}

} // namespace

PvPChestMeter::PvPChestMeter()
{
    instance.Add(this);
}

PvPChestMeter* PvPChestMeter::getInstance()
{
    return instance.Get();
}

void PvPChestMeter::OnStart()
{
    _pvpChest->setVisible(false);
    _infoButton->setVisible(false);
    _hasStarted = true;
}

bool PvPChestMeter::IsShown() const
{
    // isVisible gives the effective state, so a hidden parent makes this false too, and updates,
    // wins and resets are then skipped.
    return _pvpChest && _pvpChest->isVisible();
}

bool PvPChestMeter::HasOpenTier() const
{
    return Chests() && Chests()->CurrentChest() != nullptr;
}

void PvPChestMeter::TestShowPvPChest()
{
    if (IsShown())
        return;
    const auto data = UserStateUtil::Data();
    const auto config = Global::Model::getInstance().currentMatchConfig();
    // A missing condition just leaves the meter hidden, so the call can be repeated later in the
    // match.
    if (!data || !data->PvPChestResetDate || !data->CompletedGameTutorial || !MatchController::GetCurrentRoom() ||
        !config || config->GameType() != EventGameType::Standard)
        return;
    _pvpChest->setVisible(true);
    _infoButton->setVisible(true);
    PlaySpawnAnim();
}

void PvPChestMeter::PlaySpawnAnim()
{
    // With no open tier the meter still spawns, as the grey chest with a fill of 0.
    const auto chest = Chests() ? Chests()->CurrentChest() : nullptr;
    _icon->setProperty("name", chest ? chest->ChestSprite : _greyedOutSprite);
    setProperty("tint", chest ? QColor(Qt::white) : _greyedOutColor);
    PlayClip("pvpChest_spawn");
    UpdateFill(chest ? Chests()->CheckPayout(false) : 0, true, true);
}

void PvPChestMeter::UpdatePvPChest()
{
    if (IsShown() && HasOpenTier())
        PlayPointsAddedAnim();
}

// Needs a live controller, which UpdatePvPChest has made sure of through HasOpenTier.
void PvPChestMeter::PlayPointsAddedAnim()
{
    PlayClip("pvpChest_pointsAwarded");
    UpdateFill(Chests()->CheckPayout(false), false, true);
}

void PvPChestMeter::WinPvPChest()
{
    if (IsShown())
        PlayWinAnim();
}

void PvPChestMeter::PlayWinAnim()
{
    PlayClip("pvpChest_full");
    const auto data = UserStateUtil::Data();
    // Missing data counts as level 0, and levels past 2 share the last track: level 5 plays
    // PvPChestMusicLvl2.
    const int level = std::clamp(data ? data->PvPChestLevel : 0, 0, 2);
    AudioManager::Play(QString("PvPChestMusicLvl%1").arg(level));
}

void PvPChestMeter::ResetPvPChest()
{
    if (IsShown())
        PlaySpawnAnim();
}

void PvPChestMeter::IndicatorTapped()
{
    if (auto* popups = PopupManager::Instance())
        popups->ShowPvPChestExplanationPopup();
}

void PvPChestMeter::UpdateFill(float amount, bool startFromZero, bool showAnim)
{
    // The running tween goes first, since two of them would both write the fill.
    _fillTween.Kill();
    if (!showAnim) {
        setFill(amount);
        return;
    }
    if (startFromZero)
        setFill(0);
    _fillTween = Tween::Property(this, "fill", double(amount), FillSeconds);
}

void PvPChestMeter::setFill(double amount)
{
    if (_fillAmount == amount)
        return;
    _fillAmount = amount;
    emit fillChanged();
}
