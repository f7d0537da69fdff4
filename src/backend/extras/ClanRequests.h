#pragma once

#include "backend/CorvaneRequests.h"
#include "backend/extras/ClanActionInvocations.h"
#include "connector/wire/records/clan/ClanActions.h"
#include "connector/wire/records/clan/ClanId.h"
#include "connector/wire/records/clan/ClanResult.h"
#include "connector/wire/records/clan/ClanSearchParam.h"
#include "connector/wire/records/clan/ClanSearchResult.h"
#include "connector/wire/records/clan/ClanTemplates.h"

namespace CorvaneApi::Clans {

/// The clan requests. Each goes on the queue "clan" and needs a login.
class ClanRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    enum class SearchOperator { EQUALS = 0, GREATER_THAN = 1, LESS_THAN = 2 };

    /// One condition of a search: a search parameter of the clan template, compared with a value.
    struct SearchExpression {
        ClanSearchParam Param;
        SearchOperator Operator = SearchOperator::EQUALS;
        JsonValue Value;
    };

    Promise<std::shared_ptr<ClanActions>> ListClanActions() const;
    Promise<std::shared_ptr<ClanTemplates>> ListClanTemplates() const;
    Promise<std::shared_ptr<ClanResult>> CreateClan(qint64 templateId, const QString& name,
                                                    const ClanActionList& actionInvocations) const;
    Promise<std::shared_ptr<ClanResult>> Execute(const ClanId& clanId, const ClanActionList& actionInvocations) const;
    /// Without a cached copy, the key and time stamp are null.
    Promise<std::shared_ptr<ClanResult>> Refresh(const ClanId& clanId, const QString& cacheKey,
                                                 const QString& cacheTimestamp) const;
    /// Rejected, with nothing sent, for an operator outside the three.
    Promise<std::shared_ptr<ClanSearchResult>> Search(const QString& clanName, bool onlyClansWithOpenSeats,
                                                      qint32 maxPlayers,
                                                      const QList<SearchExpression>& searchExpressions) const;
    Promise<std::shared_ptr<ClanSearchResult>> Search(qint32 maxPlayers,
                                                      const QList<SearchExpression>& searchExpressions) const;
    Promise<std::shared_ptr<Response>> Delete(const ClanId& clanId) const;

    /// "EQUALS", "GREATER_THAN" or "LESS_THAN"; throws Exception for anything else.
    static QString OperatorText(SearchOperator op);

private:
    static QList<wire::ClanRequests::ClanApiInvocation> Converted(const ClanActionList& actions);
};

} // namespace CorvaneApi::Clans
