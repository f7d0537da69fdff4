#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/PersistedData.h"
#include "backend/UserRequests.h"
#include "backend/UserStateType.h"
#include "backend/Utils.h"

#include <memory>
#include <utility>

/// Thrown by a merge that a module does not offer.
class NotImplementedException : public Exception {
public:
    using Exception::Exception;
};

template <class... Types>
class UserStateMethods;

/// What the user-state modules share, whatever their record types.
template <>
class UserStateMethods<> : public CorvaneMethods<UserRequests> {
public:
    static inline const QString Tag = "UserStateMethods";
    enum class BeforeRequestWriteUserStateResult { Continue = 0, Abort = 1 };

    /// Raised with every read answer, before it is merged.
    Event<UserStateType, std::shared_ptr<UserStateResponse>> UserStateResponseReceived;
    /// Raised after every successful write.
    Event<> HasWrittenData;

    /// A new T when there is no answer or it holds no state.
    template <class T>
    static std::shared_ptr<T> GetServerData(const std::shared_ptr<UserStateResponse>& response)
    {
        if (!response || response->userStateData.isEmpty())
            return std::make_shared<T>();
        return std::make_shared<T>(response->GetUserState<T>());
    }
};

/// Keeps each kind of user state in a stored record, reads every configured kind at login, merges the server's copy
/// into the local one with the game's merges, stores the result and writes it back. An asset left null is not
/// synchronised.
template <class TPrivateClientReadWritePersistedData, class TPrivateClientReadWriteData,
          class TPrivateClientOnlyReadWritePersistedData, class TPrivateClientOnlyReadWriteData,
          class TPublicClientReadPersistedData, class TPublicClientReadData, class TPublicClientReadWritePersistedData,
          class TPublicClientReadWriteData>
class UserStateMethods<TPrivateClientReadWritePersistedData, TPrivateClientReadWriteData,
                       TPrivateClientOnlyReadWritePersistedData, TPrivateClientOnlyReadWriteData,
                       TPublicClientReadPersistedData, TPublicClientReadData, TPublicClientReadWritePersistedData,
                       TPublicClientReadWriteData> : public UserStateMethods<> {
public:
    using Result = BeforeRequestWriteUserStateResult;
    using Written = Promise<std::shared_ptr<UserStateResponse>>;

    void OnLogin(const LoginResult&) override { RequestReadUserStates(true); }
    void OnLogout(bool clearPersistence) override
    {
        if (!clearPersistence)
            return;
        ClearAsset(_privateClientReadWriteTypeData);
        ClearAsset(_privateClientOnlyReadWriteTypeData);
        ClearAsset(_publicClientReadTypeData);
        ClearAsset(_publicClientReadWriteTypeData);
    }

    /// Reads, merges and stores every configured kind, and writes each writable one back when asked. The results
    /// arrive through the assets' update events.
    void RequestReadUserStates(bool writeBackToServer)
    {
        if (_privateClientReadWriteTypeData)
            ReadKind(UserStateType::PrivateClientReadWriteType, _privateClientReadWriteTypeData,
                     &UserStateMethods::MergePrivateClientReadWriteData, writeBackToServer);
        if (_privateClientOnlyReadWriteTypeData)
            ReadKind(UserStateType::PrivateClientOnlyReadWriteType, _privateClientOnlyReadWriteTypeData,
                     &UserStateMethods::MergePrivateClientOnlyReadWriteData, writeBackToServer);
        if (_publicClientReadTypeData)
            ReadKind(UserStateType::PublicClientReadType, _publicClientReadTypeData,
                     &UserStateMethods::MergePublicClientReadData, false);
        if (_publicClientReadWriteTypeData)
            ReadKind(UserStateType::PublicClientReadWriteType, _publicClientReadWriteTypeData,
                     &UserStateMethods::MergePublicClientReadWriteData, writeBackToServer);
    }

    /// Sends the local copy of that kind, unless its before-write hook aborts.
    Written RequestWriteUserState(const UserStateType& type)
    {
        if (type == UserStateType::PrivateClientReadWriteType)
            return WriteKind(type, Local(_privateClientReadWriteTypeData),
                             [this](const auto& state) { return BeforeRequestWriteUserState(*state); });
        if (type == UserStateType::PrivateClientOnlyReadWriteType)
            return WriteKind(type, Local(_privateClientOnlyReadWriteTypeData),
                             [this](const auto& state) { return BeforeRequestWriteClientOnlyUserState(*state); });
        if (type == UserStateType::PublicClientReadWriteType)
            return WriteKind(type, Local(_publicClientReadWriteTypeData),
                             [this](const auto& state) { return BeforeRequestWritePublicUserState(*state); });
        return Written::Rejected(Exception("UserStateType not supported for writing!"));
    }

    /// Sends the local copy of that kind as RequestWriteUserState does, once however often it is asked before the
    /// queues next advance or another request is queued, with what the copy holds then: the record is serialised
    /// once a frame, and its write leaves in the order the first ask would have. For a caller that needs no answer.
    void RequestWriteUserStateSoon(const UserStateType& type)
    {
        if (!QueueExecutor) {
            RequestWriteUserState(type);
            return;
        }
        if (!std::exchange(_listensForQueueing, true))
            QueueExecutor->BeforeQueueing.Subscribe(this, &UserStateMethods::SendOwedWrites);
        if (!_owedWrites.contains(type))
            _owedWrites.append(type);
    }

    /// Sends the given record as it is, without the before-write hook.
    template <class TData>
    [[deprecated("Write the stored record with RequestWriteUserState(type)")]] void
    RequestWriteUserState(const UserStateType& type, const TData& data)
    {
        Requests->WriteUserState(type.ToString(), data)
            .Then(this, [this](const std::shared_ptr<UserStateResponse>&) { HasWrittenData.Raise(); })
            .Catch(this, [](const std::exception& failure) {
                CorvaneApi::Utils::LogError(Tag, QString::fromUtf8(failure.what()));
            });
    }

    std::shared_ptr<TPrivateClientReadWritePersistedData> PrivateClientReadWriteTypeData() const
    {
        return _privateClientReadWriteTypeData;
    }
    std::shared_ptr<TPrivateClientOnlyReadWritePersistedData> PrivateClientOnlyReadWriteTypeData() const
    {
        return _privateClientOnlyReadWriteTypeData;
    }
    std::shared_ptr<TPublicClientReadPersistedData> PublicClientReadTypeData() const
    {
        return _publicClientReadTypeData;
    }
    std::shared_ptr<TPublicClientReadWritePersistedData> PublicClientReadWriteTypeData() const
    {
        return _publicClientReadWriteTypeData;
    }

protected:
    // The before-write hooks may veto the write of the record about to be sent.
    virtual Result BeforeRequestWriteUserState(TPrivateClientReadWriteData& /*userState*/) { return Result::Continue; }
    virtual Result BeforeRequestWriteClientOnlyUserState(TPrivateClientOnlyReadWriteData& /*userState*/)
    {
        return Result::Continue;
    }
    virtual Result BeforeRequestWritePublicUserState(TPublicClientReadWriteData& /*userState*/)
    {
        return Result::Continue;
    }

    /// Each merge gets both copies, never null, and returns the record to store and write back.
    virtual std::shared_ptr<TPrivateClientReadWriteData>
    MergePrivateClientReadWriteData(std::shared_ptr<TPrivateClientReadWriteData> localData,
                                    std::shared_ptr<TPrivateClientReadWriteData> serverData) = 0;
    virtual std::shared_ptr<TPrivateClientOnlyReadWriteData>
    MergePrivateClientOnlyReadWriteData(std::shared_ptr<TPrivateClientOnlyReadWriteData> localData,
                                        std::shared_ptr<TPrivateClientOnlyReadWriteData> serverData) = 0;
    virtual std::shared_ptr<TPublicClientReadWriteData>
    MergePublicClientReadWriteData(std::shared_ptr<TPublicClientReadWriteData> localData,
                                   std::shared_ptr<TPublicClientReadWriteData> serverData) = 0;
    virtual std::shared_ptr<TPublicClientReadData>
    MergePublicClientReadData(std::shared_ptr<TPublicClientReadData> localData,
                              std::shared_ptr<TPublicClientReadData> serverData) = 0;

    std::shared_ptr<TPrivateClientReadWritePersistedData> _privateClientReadWriteTypeData;
    std::shared_ptr<TPrivateClientOnlyReadWritePersistedData> _privateClientOnlyReadWriteTypeData;
    std::shared_ptr<TPublicClientReadPersistedData> _publicClientReadTypeData;
    std::shared_ptr<TPublicClientReadWritePersistedData> _publicClientReadWriteTypeData;

private:
    void SendOwedWrites()
    {
        for (const UserStateType& kind : std::exchange(_owedWrites, {}))
            RequestWriteUserState(kind);
    }

    /// The kinds asked of RequestWriteUserStateSoon and not yet queued, in the order first asked.
    QList<UserStateType> _owedWrites;
    bool _listensForQueueing = false;

    template <class TAsset>
    static void ClearAsset(const std::shared_ptr<TAsset>& asset)
    {
        if (asset)
            asset->ClearMemoryAndFile();
    }

    template <class TAsset>
    static auto Local(const std::shared_ptr<TAsset>& asset)
    {
        using Record = typename decltype(std::declval<TAsset&>().GetOrCreateNew())::element_type;
        return asset ? asset->GetOrCreateNew() : std::make_shared<Record>();
    }

    template <class TAsset, class Merge>
    void ReadKind(const UserStateType& kind, const std::shared_ptr<TAsset>& asset, Merge merge, bool writeBack)
    {
        using Record = typename decltype(asset->GetOrCreateNew())::element_type;
        Requests->ReadUserState(kind.ToString())
            .Then(this,
                  [this, kind, asset, merge, writeBack](const std::shared_ptr<UserStateResponse>& response) {
                      UserStateResponseReceived.Raise(kind, response);
                      try {
                          const auto server = GetServerData<Record>(response);
                          const auto merged = (this->*merge)(asset->GetOrCreateNew(), server);
                          asset->Set(merged);
                      } catch (const std::exception&) {
                          return Promise<>::Rejected(std::current_exception());
                      }
                      if (!writeBack)
                          return Promise<>::Resolved();
                      return CorvaneApi::Utils::ToNonGenericPromise(RequestWriteUserState(kind));
                  })
            .Catch(this, [kind](const std::exception& failure) {
                CorvaneApi::Utils::LogError(Tag, "Syncing " + kind.ToString() +
                                                     " failed: " + QString::fromUtf8(failure.what()));
            });
    }

    template <class TData, class Hook>
    Written WriteKind(const UserStateType& kind, const std::shared_ptr<TData>& state, Hook hook)
    {
        if (hook(state) == Result::Abort)
            return Written::Rejected(Exception("Operation aborted."));
        return Requests->WriteUserState(kind.ToString(), *state)
            .Then(this,
                  [this](const std::shared_ptr<UserStateResponse>& response) {
                      HasWrittenData.Raise();
                      return response;
                  })
            .Catch(this, [](const std::exception& failure) {
                CorvaneApi::Utils::LogError(Tag, "Writing the user state failed: " + QString::fromUtf8(failure.what()));
            });
    }
};

/// The form the game builds on: one record type for both private kinds and one for both public kinds. It offers
/// no merge for the client-only and the public read-only kinds, so their assets must stay null.
template <class TPrivatePersistedData, class TPrivateData, class TPublicPersistedData, class TPublicData>
class UserStateMethods4
    : public UserStateMethods<TPrivatePersistedData, TPrivateData, TPrivatePersistedData, TPrivateData,
                              TPublicPersistedData, TPublicData, TPublicPersistedData, TPublicData> {
protected:
    std::shared_ptr<TPrivateData> MergePrivateClientOnlyReadWriteData(std::shared_ptr<TPrivateData>,
                                                                      std::shared_ptr<TPrivateData>) override
    {
        throw NotImplementedException("The client-only private state has no merge");
    }
    std::shared_ptr<TPublicData> MergePublicClientReadData(std::shared_ptr<TPublicData>,
                                                           std::shared_ptr<TPublicData>) override
    {
        throw NotImplementedException("The read-only public state has no merge");
    }
};

/// One record type for all four kinds.
template <class TPersistedData, class TData>
using UserStateMethods2 =
    UserStateMethods<TPersistedData, TData, TPersistedData, TData, TPersistedData, TData, TPersistedData, TData>;
