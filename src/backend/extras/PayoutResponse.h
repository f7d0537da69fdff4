#pragma once

#include "connector/wire/records/privacy/StartPayoutResponse.h"

namespace CorvaneApi {

/// A started payout: its transaction and where the player completes it.
class PayoutResponse {
public:
    explicit PayoutResponse(const StartPayoutResponse& response)
        : _transactionId(response.transactionId), _endUserUrl(response.endUserUrl), _result(response.result)
    {
    }

    const QString& TransactionId() const { return _transactionId; }
    const QString& EndUserUrl() const { return _endUserUrl; }
    const QString& Result() const { return _result; }

private:
    QString _transactionId;
    QString _endUserUrl;
    QString _result;
};

} // namespace CorvaneApi
