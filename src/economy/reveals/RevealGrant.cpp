/*
 * Passes the rewards of the reveals to one replaceable grant function, or to the reward manager
 * when none is set.
 */
#include "economy/reveals/RevealGrant.h"

#include "economy/rewards/RewardManager.h"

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
                        const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // An empty function tests as false, which is how SetGrant({}) brings the reward manager back.
    if (Current()) {
        Current()(rewards, fromLocation, linkID, data);
        return;
    }
    RewardManager::Instance()->AwardVariousDirect(rewards, fromLocation, linkID, data, false);
}

} // namespace Economy::RevealGrant
