#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/extras/ClanDictionary.h"
#include "backend/extras/ClanRequests.h"
#include "connector/wire/records/user/UserList.h"
#include "engine/core/Event.h"

#include <optional>

namespace CorvaneApi::Clans {

/// The player's clan: membership, roles, requests to join, chat and dictionaries, all changed by executing clan
/// actions on the server.
class ClanMethods : public CorvaneMethods<ClanRequests> {
public:
    /// A search condition on a property of the clan dictionary, as the template's search definitions name it.
    struct ClientPropertySearchExpression {
        QString NameOfDictionaryProperty;
        ClanRequests::SearchOperator Operator = ClanRequests::SearchOperator::EQUALS;
        JsonValue Value;
    };

    static inline const QString RequesteeKey = "requestee";

    void OnLogin(const LoginResult& loginResult) override;

    Promise<std::shared_ptr<ClanTemplates>> ListClanTemplates();
    const QList<ClanTemplate>& GetClanTemplates() const { return _templates; }
    void SetCurrentTemplate(const ClanTemplate& clanTemplate) { _currentTemplate = clanTemplate; }

    std::shared_ptr<Clan> GetClan() const { return _clan; }
    void SetClanId(const ClanId& clanId);
    void LoadClanFromCache(const ClanId& clanId);
    Promise<std::shared_ptr<ClanResult>> RefreshClan();
    /// Reads any clan, leaving the player's own alone.
    Promise<std::shared_ptr<ClanResult>> ReadClan(const ClanId& clanId);
    bool IsMyClan(const Clan& clan) const;
    bool IsClanLeader() const;
    bool IsUserInClan(const Clan& clan) const;
    bool IsUserInMyClan(qint64 userId) const;

    Promise<std::shared_ptr<ClanResult>> CreateClan(const QString& clanName, const ClanActionList& actions = {});
    Promise<std::shared_ptr<ClanResult>> Execute(const ClanActionList& actions);
    Promise<std::shared_ptr<ClanResult>> JoinRequest(const Clan& clan, const ClanActionList& extraActions = {});
    Promise<std::shared_ptr<ClanResult>> CancelJoinRequest(const ClanId& clanId, const QString& joinRequest);
    Promise<std::shared_ptr<ClanResult>> Join(const Clan& clan, const ClanActionList& extraActions = {});
    Promise<std::shared_ptr<ClanResult>> Leave();
    Promise<std::shared_ptr<Response>> Delete();

    Promise<QList<User>> ReadClanMembers(const Clan& clan);
    /// The members of the player's clan; with `dontRefresh` only those not read yet, and none when all were.
    Promise<std::optional<QList<User>>> ReadClanMembers(bool dontRefresh);
    std::optional<QList<User>> GetMembers() const { return _clanUsers; }
    std::optional<User> GetUserInClan(qint64 userId) const;
    const QList<NonClanMemberRequest>& GetRequests() const { return _membershipRequests; }
    const QList<User>& GetMembershipRequestUsers() const { return _requestUsers; }
    void UpdateRequests(const QList<NonClanMemberRequest>& membershipRequests);
    void RemoveMembershipRequest(qint64 id);

    /// Clans with open seats.
    Promise<std::shared_ptr<ClanSearchResult>> Search(qint32 maxPlayers,
                                                      const QList<ClientPropertySearchExpression>& searchKeyValues);
    /// Clans of that name, full ones too.
    Promise<std::shared_ptr<ClanSearchResult>> Search(const QString& clanName, qint32 maxPlayers,
                                                      const QList<ClientPropertySearchExpression>& searchKeyValues);

    ClanDictionary& GetPublicDictionary() { return _publicDictionary; }
    ClanDictionary& GetClanDictionary() { return _clanDictionary; }
    void UpdateClanDictionaries(const std::shared_ptr<ClanResult>& clanResult);

    /// Raised after a create, refresh or execute answer.
    Event<std::shared_ptr<ClanResult>> OnClanRefreshedEvent;

private:
    using Answer = Promise<std::shared_ptr<ClanResult>>;

    qint64 CurrentUserId() const;
    /// Takes the answer as the player's clan: cached, stored, requests updated when leading, announced. A
    /// "CACHE_OK" with nothing stored is rejected and changes nothing.
    Answer TakeClanAnswer(const Answer& answer, bool cacheAsFresh);
    /// The player is already a member: the clan becomes theirs, with nothing sent.
    Answer TakeOwnClan(const Clan& clan);
    void ForgetClan();
    Promise<QList<User>> ReadUsers(const QList<qint64>& userIds);
    static qint64 RequesteeOf(const NonClanMemberRequest& request);
    /// Throws Exception for a property without exactly one search definition in the current template.
    QList<ClanRequests::SearchExpression>
    ToSearchExpressions(const QList<ClientPropertySearchExpression>& values) const;

    std::optional<ClanTemplate> _currentTemplate;
    QList<ClanTemplate> _templates;
    std::shared_ptr<Clan> _clan;
    std::optional<ClanId> _clanId;
    std::optional<QList<User>> _clanUsers;
    QList<User> _requestUsers;
    QList<NonClanMemberRequest> _membershipRequests;
    ClanDictionary _publicDictionary;
    ClanDictionary _clanDictionary;
};

} // namespace CorvaneApi::Clans
