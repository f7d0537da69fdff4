/*
 * Keeps the player's clan on the client and turns clan operations into requests. Creating,
 * refreshing and executing go through TakeClanAnswer, which settles the answer with the cache,
 * stores the clan and its id and raises OnClanRefreshedEvent; after login that event also feeds
 * the two dictionaries. Joining, leaving and deleting change the stored clan in their own
 * continuations and raise no event. Refreshing, executing, leaving and deleting need a clan id
 * first, and creating needs a current template.
 */
#include "backend/extras/ClanMethods.h"

#include "backend/IUserMethods.h"
#include "connector/BrisolCache.h"

namespace CorvaneApi::Clans {

namespace {

bool HasMember(const Clan& clan, qint64 userId)
{
    return std::any_of(clan.ClanMembers.begin(), clan.ClanMembers.end(),
                       [userId](const ClanMember& member) { return member.UserId == userId; });
}

/// The identifier under which the answer for that clan is cached.
QString CacheIdentifierOf(const ClanId& clanId)
{
    // A result around a clan made from the id alone is enough to work out the identifier, so a
    // lookup needs no server answer.
    return ClanResult(std::make_shared<Clan>(clanId)).CacheIdentifier();
}

// Settles `to` with the mapped value of `from`, or with the exception that `from` failed with. Two
// promises are needed because their value types differ.
template <class T, class U>
void Follow(const Promise<T>& from, const Promise<U>& to, Owner owner, std::function<U(const T&)> map)
{
    from.Then(owner, [to, map](const T& value) { to.Resolve(map(value)); }).Catch(owner, [to](const std::exception&) {
        // std::current_exception() passes the exception on with its own type, which the
        // std::exception reference would hide. It is null unless an exception is being handled, so
        // this relies on Catch running its handler at that point.
        to.Reject(std::current_exception());
    });
}

} // namespace

void ClanMethods::OnLogin(const LoginResult&)
{
    ListClanTemplates();
    OnClanRefreshedEvent.Subscribe(this, &ClanMethods::UpdateClanDictionaries);
}

qint64 ClanMethods::CurrentUserId() const
{
    // Gives 0 while UserMethods is null, and the leader and member checks then compare with 0.
    return UserMethods ? UserMethods->GetUserId() : 0;
}

Promise<std::shared_ptr<ClanTemplates>> ClanMethods::ListClanTemplates()
{
    return Requests->ListClanTemplates().Then(this, [this](const std::shared_ptr<ClanTemplates>& answer) {
        // The old list stays readable until the answer arrives. Callers chain on the promise
        // returned here, so their continuation finds the new list in place.
        _templates = answer->Templates;
        return answer;
    });
}

// An id of 0 drops the stored clan at once. Any other id leaves it in place until a refresh or a
// cache hit replaces it.
void ClanMethods::SetClanId(const ClanId& clanId)
{
    _clanId = clanId;
    if (clanId.Id == 0)
        _clan = nullptr;
}

// On a cache miss only the id changes and the stored clan stays as it was. Nothing is sent and no
// event is raised.
void ClanMethods::LoadClanFromCache(const ClanId& clanId)
{
    _clanId = clanId;
    if (const auto cached = BrisolCache->GetCacheEntry<ClanResult>(CacheIdentifierOf(clanId)))
        _clan = cached->Clan;
}

ClanMethods::Answer ClanMethods::TakeClanAnswer(const Answer& answer, bool cacheAsFresh)
{
    // A promise of its own lets an answer that did arrive still be rejected, and is settled only
    // after the clan has been stored.
    const Answer taken;
    answer
        .Then(this,
              [this, taken, cacheAsFresh](const std::shared_ptr<ClanResult>& response) {
                  std::shared_ptr<ClanResult> result = response;
                  // A created clan is put in the cache as it came. Other answers go through
                  // DoCache, whose result replaces the response from here on and may be null.
                  if (cacheAsFresh)
                      BrisolCache->PutCacheEntry(response);
                  else
                      result = BrisolCache->DoCache(response);
                  if (!result || !result->Clan) {
                      taken.Reject(Exception("The server answered with no clan, and none is cached"));
                      return;
                  }
                  // Must be assigned before IsClanLeader() is called, which looks at `_clan` and
                  // not at the answer.
                  _clan = result->Clan;
                  _clanId = ClanId(_clan->ClanIdentifier);
                  if (IsClanLeader()) {
                      // An exception here rejects the promise and skips the event, while the new
                      // clan and id stay stored.
                      try {
                          UpdateRequests(result->getNonMemberRequests());
                      } catch (const std::exception&) {
                          taken.Reject(std::current_exception());
                          return;
                      }
                  }
                  // The event comes before the promise is resolved, so subscribers are told of the
                  // clan ahead of the caller.
                  OnClanRefreshedEvent.Raise(result);
                  taken.Resolve(result);
              })
        .Catch(this, [taken](const std::exception&) { taken.Reject(std::current_exception()); });
    return taken;
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::RefreshClan()
{
    Require(_clanId.has_value(), "Set the clan id before refreshing the clan");
    QString cacheKey, cacheTimestamp;
    // A cached copy becomes the current clan before the server has answered. Its key and time
    // stamp go along, so the server can reply that the copy still holds instead of sending the
    // clan again.
    if (const auto cached = BrisolCache->GetCacheEntry<ClanResult>(CacheIdentifierOf(*_clanId))) {
        _clan = cached->Clan;
        cacheKey = cached->cacheKey;
        cacheTimestamp = cached->cacheTimestamp;
    }
    return TakeClanAnswer(Requests->Refresh(*_clanId, cacheKey, cacheTimestamp), false);
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::ReadClan(const ClanId& clanId)
{
    // Sent without a cache key, because the answer goes straight to the caller and not through
    // TakeClanAnswer, where a reply that the cached copy still holds would be filled in.
    return Requests->Refresh(clanId, QString(), QString());
}

bool ClanMethods::IsMyClan(const Clan& clan) const
{
    return _clan && _clan->ClanIdentifier == clan.ClanIdentifier;
}

bool ClanMethods::IsClanLeader() const
{
    return _clan && _clan->Leader == CurrentUserId();
}

// Judged by the member list of the clan passed in, so an old copy gives an old answer.
bool ClanMethods::IsUserInClan(const Clan& clan) const
{
    return HasMember(clan, CurrentUserId());
}

bool ClanMethods::IsUserInMyClan(qint64 userId) const
{
    return _clan && HasMember(*_clan, userId);
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::CreateClan(const QString& clanName, const ClanActionList& actions)
{
    Require(_currentTemplate.has_value(), "Choose the clan template before creating a clan");
    return TakeClanAnswer(Requests->CreateClan(_currentTemplate->TemplateId, clanName, actions), true);
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::Execute(const ClanActionList& actions)
{
    Require(_clanId.has_value(), "Set the clan id before executing actions on the clan");
    return TakeClanAnswer(Requests->Execute(*_clanId, actions), false);
}

// Stores a copy, so later changes to the caller's object do not reach the player's clan. The
// promise is already resolved on return; nothing is cached and no event is raised.
ClanMethods::Answer ClanMethods::TakeOwnClan(const Clan& clan)
{
    _clan = std::make_shared<Clan>(clan);
    _clanId = ClanId(clan.ClanIdentifier);
    return Answer::Resolved(std::make_shared<ClanResult>(_clan));
}

void ClanMethods::ForgetClan()
{
    _clan = nullptr;
    _clanId.reset();
    // An empty list and not an absent one: a ReadClanMembers(true) answer still on its way
    // dereferences `_clanUsers`. A later call with true finds nobody known, reads all the members
    // and appends them.
    _clanUsers = QList<User>();
}

// Only a player who is already a member gets the clan stored here. Otherwise the answer goes to
// the caller and the stored clan stays as it is.
Promise<std::shared_ptr<ClanResult>> ClanMethods::JoinRequest(const Clan& clan, const ClanActionList& extraActions)
{
    if (IsUserInClan(clan))
        return TakeOwnClan(clan);
    ClanActionList actions{std::make_shared<MembershipRequest>()};
    actions.append(extraActions);
    return Requests->Execute(ClanId(clan.ClanIdentifier), actions);
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::CancelJoinRequest(const ClanId& clanId, const QString& joinRequest)
{
    NonClanMemberRequest request;
    // The text is the request as a JSON object. Malformed text becomes a rejected promise before
    // anything is sent, so the caller sees no throw.
    try {
        request.request = FromJson<ClanDictionaryValues>(joinRequest.toUtf8());
    } catch (const JsonError&) {
        return Answer::Rejected(std::current_exception());
    }
    return Requests->Execute(clanId, {std::make_shared<MembershipRequestCancel>(request)});
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::Join(const Clan& clan, const ClanActionList& extraActions)
{
    if (IsUserInClan(clan))
        return TakeOwnClan(clan);
    ClanActionList actions{std::make_shared<MembershipMaxMembersLimit>()};
    actions.append(extraActions);
    return Requests->Execute(ClanId(clan.ClanIdentifier), actions)
        .Then(this, [this](const std::shared_ptr<ClanResult>& answer) {
            // An answer alone does not prove that the player got in, so the returned member list
            // decides. Without the player in it the stored clan is left alone, though the caller
            // still receives the answer.
            if (answer->Clan && IsUserInClan(*answer->Clan)) {
                _clan = answer->Clan;
                _clanId = ClanId(_clan->ClanIdentifier);
            }
            return answer;
        });
}

Promise<std::shared_ptr<ClanResult>> ClanMethods::Leave()
{
    Require(_clanId.has_value(), "Set the clan id before leaving the clan");
    return Requests->Execute(*_clanId, {std::make_shared<MembershipLeave>()})
        .Then(this, [this](const std::shared_ptr<ClanResult>& answer) {
            // Done only once the server has answered, as in Delete(), so a failed request leaves
            // the clan in place.
            ForgetClan();
            return answer;
        });
}

Promise<std::shared_ptr<Response>> ClanMethods::Delete()
{
    Require(_clanId.has_value(), "Set the clan id before deleting the clan");
    return Requests->Delete(*_clanId).Then(this, [this](const std::shared_ptr<Response>& answer) {
        ForgetClan();
        return answer;
    });
}

Promise<QList<User>> ClanMethods::ReadUsers(const QList<qint64>& userIds)
{
    const Promise<QList<User>> users;
    Follow<std::shared_ptr<UserList>, QList<User>>(UserMethods->RequestReadUsers(userIds), users, this,
                                                   [](const std::shared_ptr<UserList>& list) { return list->user; });
    return users;
}

// Works for any clan and leaves `_clanUsers` untouched, unlike the overload below.
Promise<QList<User>> ClanMethods::ReadClanMembers(const Clan& clan)
{
    QList<qint64> ids;
    for (const ClanMember& member : clan.ClanMembers)
        ids.append(member.UserId);
    return ReadUsers(ids);
}

// The answer holds the users read by this call, not all that are known. With members 1, 2 and 3
// and users 1 and 2 held, passing true requests 3 alone, appends that user to `_clanUsers` and
// answers with just that one; GetMembers() gives the whole list.
Promise<std::optional<QList<User>>> ClanMethods::ReadClanMembers(bool dontRefresh)
{
    using Members = std::optional<QList<User>>;
    Require(_clan != nullptr, "Refresh the clan before reading its members");
    QList<qint64> ids;
    for (const ClanMember& member : _clan->ClanMembers)
        ids.append(member.UserId);
    const Promise<Members> members;
    if (dontRefresh && _clanUsers) {
        ids.removeIf([this](qint64 id) { return GetUserInClan(id).has_value(); });
        if (ids.isEmpty())
            return Promise<Members>::Resolved(Members());
        Follow<QList<User>, Members>(ReadUsers(ids), members, this, [this](const QList<User>& read) {
            // `_clanUsers` had a value when the request was made and still has one: once assigned,
            // it is only ever replaced by another list.
            _clanUsers->append(read);
            return Members(read);
        });
        return members;
    }
    // A full read replaces the list, which also drops users who are no longer members. The path
    // above only appends.
    Follow<QList<User>, Members>(ReadUsers(ids), members, this, [this](const QList<User>& read) {
        _clanUsers = read;
        return Members(read);
    });
    return members;
}

// Knows only users that have been read, so a member whose user is not loaded yet gives no value.
// IsUserInMyClan() answers from the member list instead.
std::optional<User> ClanMethods::GetUserInClan(qint64 userId) const
{
    if (_clanUsers)
        for (const User& user : *_clanUsers)
            if (user.userId == userId)
                return user;
    return std::nullopt;
}

// Gives 0 when the key is missing or its value is not a number.
qint64 ClanMethods::RequesteeOf(const NonClanMemberRequest& request)
{
    const JsonValue* requestee = request.request.find(RequesteeKey);
    return requestee && json::IsNumber(**requestee) ? json::AsInteger(**requestee) : 0;
}

void ClanMethods::UpdateRequests(const QList<NonClanMemberRequest>& membershipRequests)
{
    // Compares the requestees in order: 5, 7 after 5, 7 counts as unchanged even if other fields
    // differ, while 7, 5 reads the users again. The sizes must be compared first, because this
    // form of std::equal reads as many elements from the second list as the first one holds.
    const bool unchanged = membershipRequests.size() == _membershipRequests.size() &&
                           std::equal(membershipRequests.begin(), membershipRequests.end(), _membershipRequests.begin(),
                                      [](const NonClanMemberRequest& a, const NonClanMemberRequest& b) {
                                          return RequesteeOf(a) == RequesteeOf(b);
                                      });
    if (unchanged)
        return;
    // The requests are replaced at once but the users only when they have been read, so
    // GetMembershipRequestUsers() can lag behind GetRequests().
    _membershipRequests = membershipRequests;
    QList<qint64> ids;
    for (const NonClanMemberRequest& request : membershipRequests)
        ids.append(RequesteeOf(request));
    ReadUsers(ids).Then(this, [this](const QList<User>& users) { _requestUsers = users; });
}

// Changes the two local lists and sends nothing; a later UpdateRequests() with a list that still
// holds the request brings it back. The lists are searched separately because the users arrive
// later, so an index in one need not mean the same player in the other.
void ClanMethods::RemoveMembershipRequest(qint64 id)
{
    for (qsizetype i = 0; i < _requestUsers.size(); ++i)
        if (_requestUsers[i].userId == id) {
            _requestUsers.removeAt(i);
            break;
        }
    for (qsizetype i = 0; i < _membershipRequests.size(); ++i)
        if (RequesteeOf(_membershipRequests[i]) == id) {
            _membershipRequests.removeAt(i);
            break;
        }
}

QList<ClanRequests::SearchExpression>
ClanMethods::ToSearchExpressions(const QList<ClientPropertySearchExpression>& values) const
{
    QList<ClanRequests::SearchExpression> expressions;
    for (const ClientPropertySearchExpression& value : values) {
        QList<CriteriaSearchDefinition> matching;
        if (_currentTemplate)
            for (const CriteriaSearchDefinition& definition : _currentTemplate->SearchParameters)
                if (definition.GamePropertyName == value.NameOfDictionaryProperty)
                    matching.append(definition);
        // The property must lead to one search parameter. No match, which includes having no
        // current template, is refused just like two matches, and so is a single definition
        // without a parameter.
        if (matching.size() != 1 || !matching[0].SearchParam)
            throw Exception(QString("The clan template has %1 search definitions of %2")
                                .arg(matching.size())
                                .arg(value.NameOfDictionaryProperty));
        expressions.append({*matching[0].SearchParam, value.Operator, value.Value});
    }
    return expressions;
}

Promise<std::shared_ptr<ClanSearchResult>>
ClanMethods::Search(qint32 maxPlayers, const QList<ClientPropertySearchExpression>& searchKeyValues)
{
    // A property that cannot be mapped throws before anything is sent. Turning that into a
    // rejection lets callers handle it like a failed request.
    try {
        return Requests->Search(QString(), true, maxPlayers, ToSearchExpressions(searchKeyValues));
    } catch (const Exception&) {
        return Promise<std::shared_ptr<ClanSearchResult>>::Rejected(std::current_exception());
    }
}

Promise<std::shared_ptr<ClanSearchResult>>
ClanMethods::Search(const QString& clanName, qint32 maxPlayers,
                    const QList<ClientPropertySearchExpression>& searchKeyValues)
{
    try {
        return Requests->Search(clanName, false, maxPlayers, ToSearchExpressions(searchKeyValues));
    } catch (const Exception&) {
        return Promise<std::shared_ptr<ClanSearchResult>>::Rejected(std::current_exception());
    }
}

void ClanMethods::UpdateClanDictionaries(const std::shared_ptr<ClanResult>& clanResult)
{
    // A result without a clan leaves both dictionaries as they are.
    if (!clanResult || !clanResult->Clan)
        return;
    _publicDictionary.UpdateDictionary(clanResult->Clan->PublicDictionary);
    _clanDictionary.UpdateDictionary(clanResult->Clan->ClanDictionary);
}

} // namespace CorvaneApi::Clans
