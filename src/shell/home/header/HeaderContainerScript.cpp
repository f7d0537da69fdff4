#include "shell/home/header/HeaderContainerScript.h"

#include "backend/Corvane.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/QmlType.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/header/HeaderSources.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(HeaderContainerScript)

namespace {

// TODO(MoneyManager): CoinWalletData and DiamondWalletData; the backend's stored wallets meanwhile.
std::shared_ptr<WalletPersistedData> Wallet(CorvaneConfig::CurrencyId currency)
{
    Corvane* backend = Corvane::Existing();
    CommerceMethods* commerce = backend ? backend->Get<CommerceMethods>() : nullptr;
    return commerce ? commerce->GetPersistedWalletData(currency) : nullptr;
}

const std::initializer_list<CorvaneConfig::CurrencyId> Currencies{
    CorvaneConfig::CurrencyId::Coin, CorvaneConfig::CurrencyId::Gem, CorvaneConfig::CurrencyId::CustomCurrency1};

} // namespace

void HeaderContainerScript::OnEnable()
{
    // TODO(RewardManager): subscribe ShardsAwarded, RewardUiUpdated and UpdateEquippedTile to its ShardsAwarded,
    // RewardUiUpdated and EquippedTileChanged.
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Subscribe(this, &HeaderContainerScript::CheckUpdateTile);
    if (const auto store = UserStateUtil::PersistedData())
        store->OnUpdated.Subscribe(this, [this] { emit walletsChanged(); });
    for (const auto currency : Currencies)
        if (const auto wallet = Wallet(currency))
            wallet->OnUpdated.Subscribe(this, [this] { emit walletsChanged(); });
    UpdateEquippedTile();
    emit walletsChanged();
}

void HeaderContainerScript::OnDisable()
{
    if (Corvane::Existing()) {
        if (const auto store = UserStateUtil::PublicPersistedData())
            store->OnUpdated.Unsubscribe(this);
        if (const auto store = UserStateUtil::PersistedData())
            store->OnUpdated.Unsubscribe(this);
        for (const auto currency : Currencies)
            if (const auto wallet = Wallet(currency))
                wallet->OnUpdated.Unsubscribe(this);
    }
}

qint64 HeaderContainerScript::Tickets() const
{
    const auto wallet = Wallet(CorvaneConfig::CurrencyId::Coin);
    return wallet ? wallet->GetAmount() : 0;
}

qint64 HeaderContainerScript::Gems() const
{
    const auto wallet = Wallet(CorvaneConfig::CurrencyId::Gem);
    return wallet ? wallet->GetAmount() : 0;
}

qint64 HeaderContainerScript::Dust() const
{
    const auto wallet = Wallet(CorvaneConfig::CurrencyId::CustomCurrency1);
    return wallet ? wallet->GetAmount() : 0;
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
    if (!_shardParticles || _shardParticles->property("running").toBool() || !_canTriggerShardParticles)
        return;
    _canTriggerShardParticles = false;
    if (AudioManager* audio = AudioManager::Instance())
        audio->RepeatPlayOverTime("LootBoxItemGetCard", 0.85, 0.08, 0.5, AudioSourceChannel::Quartenary, 0.65, 1, 0.01);
    _shardParticles->setProperty("running", true);
}
