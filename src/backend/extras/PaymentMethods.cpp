/*
 * Starts a payout and hands the answer on as a PayoutResponse, which holds its own copies of the
 * fields and so does not depend on the wire record.
 */
#include "backend/extras/PaymentMethods.h"

namespace CorvaneApi {

Promise<PayoutResponse> PaymentMethods::RequestStartFullPayout(const QString& firstName, const QString& lastName,
                                                               const QString& country, const QString& urlScheme)
{
    return Requests->StartFullPayout(firstName, lastName, country, urlScheme)
        .Then(this, [](const std::shared_ptr<StartPayoutResponse>& answer) { return PayoutResponse(*answer); });
}

} // namespace CorvaneApi
