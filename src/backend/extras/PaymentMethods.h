#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/extras/PaymentRequests.h"
#include "backend/extras/PayoutResponse.h"

namespace CorvaneApi {

/// Starts real-money payouts for the player.
class PaymentMethods : public CorvaneMethods<PaymentRequests> {
public:
    /// The player completes the payout at the answered address, coming back through `urlScheme`.
    Promise<PayoutResponse> RequestStartFullPayout(const QString& firstName, const QString& lastName,
                                                   const QString& country, const QString& urlScheme);
};

} // namespace CorvaneApi
