/*
 * Keeps the header's tile, level and sparkle in step with the reward manager and the two user
 * state stores, to which it is subscribed while enabled. The sparkle takes two events: awarded
 * shards arm it, and a later reward counter update plays it and disarms it.
 */
#include "shell/home/header/HeaderContainerScript.h"

#include "backend/Corvane.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/QmlType.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/header/HeaderSources.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(HeaderContainerScript)

namespace {

} // namespace

void HeaderContainerScript::OnEnable()
{
    if (RewardManager* rewards = RewardManager::Existing()) {
        rewards->ShardsAwarded.Subscribe(this, &HeaderContainerScript::ShardsAwarded);
        rewards->RewardUiUpdated.Subscribe(this, [this](RewardLocation, QQuickItem*) { RewardUiUpdated(); });
        rewards->EquippedTileChanged.Subscribe(this, &HeaderContainerScript::UpdateEquippedTile);
    }
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Subscribe(this, &HeaderContainerScript::CheckUpdateTile);
    // Level keeps no copy and reads the user state at each call, so the signal alone makes
    // bindings fetch the new value.
    if (const auto store = UserStateUtil::PersistedData())
        store->OnUpdated.Subscribe(this, [this] { emit levelChanged(); });
    // The subscriptions report later changes only; what changed while the header was disabled is
    // caught up here.
    UpdateEquippedTile();
    emit levelChanged();
}

void HeaderContainerScript::OnDisable()
{
    if (Corvane::Existing()) {
        if (const auto store = UserStateUtil::PublicPersistedData())
            store->OnUpdated.Unsubscribe(this);
        if (const auto store = UserStateUtil::PersistedData())
            store->OnUpdated.Unsubscribe(this);
    }
    if (RewardManager* rewards = RewardManager::Existing()) {
        rewards->ShardsAwarded.Unsubscribe(this);
        rewards->RewardUiUpdated.Unsubscribe(this);
        rewards->EquippedTileChanged.Unsubscribe(this);
    }
}

int HeaderContainerScript::Level() const
{
    return UserStateUtil::Data()->CurrentLevel + 1;
}

void HeaderContainerScript::UpdateEquippedTile()
{
    HeaderSources::ShowEquippedTile(_rewardTile);
}

void HeaderContainerScript::CheckUpdateTile(const std::shared_ptr<MvPublicUserStateData>& data)
{
    // The store reports any update of the public state, so the preview is set up again only when
    // the design differs from the one shown.
    if (data && !data->CurrentTileback.isEmpty() && _rewardTile && data->CurrentTileback != _rewardTile->CurrentTile())
        UpdateEquippedTile();
}

void HeaderContainerScript::ShardsAwarded()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    if (!slides || slides->isEmpty())
        _canTriggerShardParticles = true;
}

void HeaderContainerScript::RewardUiUpdated()
{
    // An update that comes while the particles still run leaves the sparkle armed for a later one.
    if (!_shardParticles || _shardParticles->property("running").toBool() || !_canTriggerShardParticles)
        return;
    // Disarmed before playing, so several counter updates after one award give one sparkle.
    _canTriggerShardParticles = false;
    if (AudioManager* audio = AudioManager::Instance())
        audio->RepeatPlayOverTime("LootBoxItemGetCard", 0.85, 0.08, 0.5, AudioSourceChannel::Quartenary, 0.65, 1, 0.01);
    _shardParticles->setProperty("running", true);
}
