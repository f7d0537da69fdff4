/*
 * Fills the request that starts a payout and sends it, with no check of the values, so an empty
 * name goes out as given.
 */
#include "backend/extras/PaymentRequests.h"

#include "connector/wire/records/requests/payments/RequestStartFullPayout.h"

namespace CorvaneApi {

Promise<std::shared_ptr<StartPayoutResponse>> PaymentRequests::StartFullPayout(const QString& firstName,
                                                                               const QString& lastName,
                                                                               const QString& country,
                                                                               const QString& urlScheme) const
{
    RequestStartFullPayout request;
    request.firstName = firstName;
    request.lastName = lastName;
    // Sent as the country code, so callers should pass a code and not the name of a country.
    request.countryCode = country;
    request.urlScheme = urlScheme;
    return Send(std::move(request));
}

} // namespace CorvaneApi
