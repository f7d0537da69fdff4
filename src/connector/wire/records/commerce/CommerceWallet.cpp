#include "connector/wire/records/commerce/CommerceWallet.h"

#include "engine/core/Format.h"

QString CommerceWallet::ToString() const
{
    return Format("[CommerceWallet: userId={0}, applicationId={1}, currency={2}, amount={3}, autoRefillTimestamp={4}, "
                  "CacheIdentifier={5}]",
                  userId, applicationId, currency, amount, autoRefillTimestamp, CacheIdentifier());
}
