#include "economy/reveals/RevealGrant.h"

#include "economy/rewards/RewardManager.h"
#include "engine/core/Faults.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace Economy::RevealGrant {

namespace {

Grant& Current()
{
    static Grant grant;
    return grant;
}

} // namespace

void SetGrant(Grant grant)
{
    Current() = std::move(grant);
}

void AwardVariousDirect(const Rewards& rewards, const QString& fromLocation, const QString& linkID,
                        MvPrivateUserStateData& data)
{
    if (Current()) {
        Current()(rewards, fromLocation, linkID, data);
        return;
    }
    // The reveals grant into the player's own record, which the reward manager takes by its handle.
    const auto stored = UserStateUtil::Data();
    Require(stored.get() == &data, "A reveal grants into the player's record");
    RewardManager::Instance()->AwardVariousDirect(rewards, fromLocation, linkID, stored, false);
}

} // namespace Economy::RevealGrant
