#pragma once

#include "backend/CorvaneRequests.h"
#include "connector/wire/records/privacy/StartPayoutResponse.h"

namespace CorvaneApi {

class PaymentRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    /// On the queue "payments", kept until answered, also across restarts.
    Promise<std::shared_ptr<StartPayoutResponse>> StartFullPayout(const QString& firstName, const QString& lastName,
                                                                  const QString& country,
                                                                  const QString& urlScheme) const;
};

} // namespace CorvaneApi
