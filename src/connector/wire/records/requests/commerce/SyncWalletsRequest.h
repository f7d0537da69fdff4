#pragma once

#include "connector/wire/Request.h"
#include "connector/wire/records/commerce/CommerceWallet.h"

#include <optional>

/// Moves the wallets of the device user (the source) to the logged-in social-network user.
class SyncWalletsRequest : public Request<CommerceWallet> {
public:
    /// 0 until it is set.
    qint64 SyncSourceUserId() const { return _syncSourceUserId.value_or(0); }
    void SetSyncSourceUserId(qint64 userId) { _syncSourceUserId = userId; }

    const APIAttribute& GetAttribute() const override
    {
        static const APIAttribute attribute{
            .uri = "commerce/syncWallets",
            .description = "SyncSourceUserId should be DeviceUserId, UserId should be FacebookUserId",
            .persisted = true,
            .queueId = "commerce"};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        Request<CommerceWallet>::Members(member);
        member("syncSourceUserId", _syncSourceUserId);
    }

private:
    std::optional<qint64> _syncSourceUserId;
};
