/*
 * Builds the wire request for each clan call and sends it with the inherited Send, whose promise
 * is handed to the caller. Client types are translated on the way: actions become invocations and
 * search operators become text. Nothing is kept between calls, so the cache and the player's
 * current clan are left to the caller.
 */
#include "backend/extras/ClanRequests.h"

#include "connector/wire/records/requests/clan/ClanDeleteRequest.h"
#include "connector/wire/records/requests/clan/ClanSearchRequest.h"
#include "connector/wire/records/requests/clan/RefreshClan.h"
#include "connector/wire/records/requests/clan/RequestAllAvailableClanActions.h"
#include "connector/wire/records/requests/clan/RequestAllAvailableClanTemplates.h"
#include "connector/wire/records/requests/clan/RequestCreateClan.h"
#include "connector/wire/records/requests/clan/RequestExecuteActions.h"

namespace CorvaneApi::Clans {

// Keeps the order of the actions, and an empty list gives an empty list. Each pointer is
// dereferenced, so the list must not hold a null action.
QList<wire::ClanRequests::ClanApiInvocation> ClanRequests::Converted(const ClanActionList& actions)
{
    QList<wire::ClanRequests::ClanApiInvocation> invocations;
    for (const auto& action : actions)
        invocations.append(action->Convert());
    return invocations;
}

Promise<std::shared_ptr<ClanActions>> ClanRequests::ListClanActions() const
{
    return Send(wire::ClanRequests::RequestAllAvailableClanActions());
}

Promise<std::shared_ptr<ClanTemplates>> ClanRequests::ListClanTemplates() const
{
    return Send(wire::ClanRequests::RequestAllAvailableClanTemplates());
}

Promise<std::shared_ptr<ClanResult>> ClanRequests::CreateClan(qint64 templateId, const QString& name,
                                                              const ClanActionList& actionInvocations) const
{
    wire::ClanRequests::RequestCreateClan request;
    request.templateId = templateId;
    request.clanName = name;
    request.actionInvocations = Converted(actionInvocations);
    return Send(std::move(request));
}

Promise<std::shared_ptr<ClanResult>> ClanRequests::Execute(const ClanId& clanId,
                                                           const ClanActionList& actionInvocations) const
{
    wire::ClanRequests::RequestExecuteActions request;
    request.clanId = clanId.Id;
    request.actionInvocations = Converted(actionInvocations);
    return Send(std::move(request));
}

Promise<std::shared_ptr<ClanResult>> ClanRequests::Refresh(const ClanId& clanId, const QString& cacheKey,
                                                           const QString& cacheTimestamp) const
{
    // The key and time stamp go out as given. They have to come from the same cached copy of this
    // clan, as the pair describes what the caller already holds.
    return Send(wire::ClanRequests::RefreshClan(clanId, cacheKey, cacheTimestamp));
}

QString ClanRequests::OperatorText(SearchOperator op)
{
    switch (op) {
    case SearchOperator::EQUALS:
        return "EQUALS";
    case SearchOperator::GREATER_THAN:
        return "GREATER_THAN";
    case SearchOperator::LESS_THAN:
        return "LESS_THAN";
    }
    // Reached when the value is none of the enumerators, which a cast can produce:
    // SearchOperator(3) ends here with "Operator 3 not supported". A new operator needs its own
    // case above, or it ends here too.
    throw Exception("Operator " + QString::number(int(op)) + " not supported");
}

Promise<std::shared_ptr<ClanSearchResult>> ClanRequests::Search(const QString& clanName, bool onlyClansWithOpenSeats,
                                                                qint32 maxPlayers,
                                                                const QList<SearchExpression>& searchExpressions) const
{
    wire::ClanRequests::ClanSearchRequest request;
    request.clanName = clanName;
    request.onlyClansWithOpenSeats = onlyClansWithOpenSeats;
    request.maxPlayers = maxPlayers;
    // OperatorText throws for an unknown operator. Send comes after the loop, so one bad
    // expression among several stops the whole search, and the caller learns of it through the
    // promise.
    try {
        for (const SearchExpression& expression : searchExpressions)
            request.searchExpressions.append(wire::ClanRequests::ClanSearchExpression(
                expression.Param.SearchParameter, OperatorText(expression.Operator), expression.Value));
    } catch (const Exception&) {
        return Promise<std::shared_ptr<ClanSearchResult>>::Rejected(std::current_exception());
    }
    return Send(std::move(request));
}

// Searches without a name and without limiting the result to clans with open seats.
// ClanMethods::Search without a name calls the longer overload instead and passes true for open
// seats.
Promise<std::shared_ptr<ClanSearchResult>> ClanRequests::Search(qint32 maxPlayers,
                                                                const QList<SearchExpression>& searchExpressions) const
{
    return Search(QString(), false, maxPlayers, searchExpressions);
}

Promise<std::shared_ptr<Response>> ClanRequests::Delete(const ClanId& clanId) const
{
    wire::ClanRequests::ClanDeleteRequest request;
    request.clanId = clanId.Id;
    return Send(std::move(request));
}

} // namespace CorvaneApi::Clans
