/*
 * Turns clan actions into the ClanApiInvocation records that are sent. Each concrete class passes
 * an action id and a finished argument text to ClanActionInvocation, which stores them until
 * Convert builds the record. Structured arguments are serialized to JSON on the way, while chat
 * messages and membership requests go as plain text. A ClanActionList can mix actions of different
 * kinds, since Convert is all that its user needs.
 */
#pragma once

#include "connector/wire/records/clan/ClanApiInvocation.h"
#include "connector/wire/records/clan/NonClanMemberRequest.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <QList>

#include <memory>

// The actions a player can execute on a clan. Each is sent as its own class name with an argument text.

namespace CorvaneApi::Clans {

/// Anything that becomes one action invocation.
class IActionInvocationConvertable {
public:
    virtual ~IActionInvocationConvertable() = default;
    // Const, so converting doesn't use the action up: it can be converted again and gives an equal
    // record.
    virtual wire::ClanRequests::ClanApiInvocation Convert() const = 0;
};

using ClanActionList = QList<std::shared_ptr<const IActionInvocationConvertable>>;
/// The values of a clan dictionary.
using ClanDictionaryValues = OrderedMap<QString, JsonValue>;

/// An action with its id and argument fixed when it is made.
class ClanActionInvocation : public IActionInvocationConvertable {
public:
    wire::ClanRequests::ClanApiInvocation Convert() const override
    {
        return wire::ClanRequests::ClanApiInvocation(ClanAction(_actionId), _argument);
    }

protected:
    // Protected, so an action is made through a subclass that fixes the id. Both strings are taken
    // by value and moved into place.
    ClanActionInvocation(QString actionId, QString argument)
        : _actionId(std::move(actionId)), _argument(std::move(argument))
    {
    }
    // Static because subclasses call it while preparing the base constructor's arguments, when no
    // object exists yet. ToJson gives UTF-8 bytes, which are decoded here so that text outside
    // ASCII survives.
    template <class T>
    static QString Text(const T& value)
    {
        return QString::fromUtf8(ToJson(value));
    }

private:
    QString _actionId;
    QString _argument;
};

/// A reaction to one chat message, as its argument.
struct MessageReaction {
    // A message is named by its time stamp together with its sender; there is no separate message
    // id.
    qint64 messageTimeStamp = 0;
    qint64 senderUserId = 0;
    QString emojiId;
    void Members(JsonMembers& member)
    {
        // The quoted names become the JSON keys that the receiver reads. Renaming a field is
        // harmless, but changing its quoted name alters what is sent.
        member("messageTimeStamp", messageTimeStamp);
        member("senderUserId", senderUserId);
        member("emojiId", emojiId);
    }
};

/// The chat message to remove, as its argument.
struct MessageToRemove {
    qint64 messageTimeStamp = 0;
    qint64 senderUserId = 0;
    void Members(JsonMembers& member)
    {
        member("messageTimeStamp", messageTimeStamp);
        member("senderUserId", senderUserId);
    }
};

/// The member an action is about, as its argument.
struct MemberUserId {
    // Wrapped in a struct so that the argument is a JSON object with the key "id" and not a bare
    // number.
    qint64 id = 0;
    void Members(JsonMembers& member) { member("id", id); }
};

// The message is the argument itself and doesn't go through Text, which would wrap it in quotes
// and escape it.
class ChatMessageSend : public ClanActionInvocation {
public:
    explicit ChatMessageSend(const QString& message) : ClanActionInvocation("ChatMessageSend", message) {}
};

// Passes the message on unchanged, as ChatMessageSend does; the action id is what tells the two
// apart.
class ChatMessageClientControlled : public ClanActionInvocation {
public:
    explicit ChatMessageClientControlled(const QString& message)
        : ClanActionInvocation("ChatMessageClientControlled", message)
    {
    }
};

// messageUserId is the sender of the message reacted to, and lands in senderUserId.
class ChatMessageReaction : public ClanActionInvocation {
public:
    ChatMessageReaction(qint64 messageTimeStamp, qint64 messageUserId, const QString& emojiId)
        : ClanActionInvocation("ChatMessageReaction", Text(MessageReaction{messageTimeStamp, messageUserId, emojiId}))
    {
    }
};

// Needs the same three values as the reaction it takes back, since its argument is built from the
// same struct.
class ChatMessageReactionRemove : public ClanActionInvocation {
public:
    ChatMessageReactionRemove(qint64 messageTimeStamp, qint64 messageUserId, const QString& emojiId)
        : ClanActionInvocation("ChatMessageReactionRemove",
                               Text(MessageReaction{messageTimeStamp, messageUserId, emojiId}))
    {
    }
};

// Both parameters are qint64, so the compiler won't notice if they are swapped: the time stamp
// comes first.
class ChatMessageRemove : public ClanActionInvocation {
public:
    ChatMessageRemove(qint64 timeStampOfMessage, qint64 sendingUserId)
        : ClanActionInvocation("ChatMessageRemove", Text(MessageToRemove{timeStampOfMessage, sendingUserId}))
    {
    }
};

// The dictionary is serialized when the action is made, so later changes to it don't affect the
// action.
class ClanDictionaryUpdate : public ClanActionInvocation {
public:
    explicit ClanDictionaryUpdate(const ClanDictionaryValues& dictionary)
        : ClanActionInvocation("ClanDictionaryUpdate", Text(dictionary))
    {
    }
};

// Builds its argument exactly as ClanDictionaryUpdate does. The difference lies in the action id
// alone, so picking the wrong class goes unnoticed here.
class ClanDictionaryUpdateAdditive : public ClanActionInvocation {
public:
    explicit ClanDictionaryUpdateAdditive(const ClanDictionaryValues& dictionary)
        : ClanActionInvocation("ClanDictionaryUpdateAdditive", Text(dictionary))
    {
    }
};

// Has the same argument type as the clan dictionary actions, so again only the class chosen
// decides which dictionary is addressed.
class PublicDictionaryUpdate : public ClanActionInvocation {
public:
    explicit PublicDictionaryUpdate(const ClanDictionaryValues& dictionary)
        : ClanActionInvocation("PublicDictionaryUpdate", Text(dictionary))
    {
    }
};

class PublicDictionaryUpdateAdditive : public ClanActionInvocation {
public:
    explicit PublicDictionaryUpdateAdditive(const ClanDictionaryValues& dictionary)
        : ClanActionInvocation("PublicDictionaryUpdateAdditive", Text(dictionary))
    {
    }
};

// Carries the id of the member who takes over, in the same struct as the kickout and moderator
// actions.
class LeadershipHandover : public ClanActionInvocation {
public:
    explicit LeadershipHandover(qint64 newLeaderUserId)
        : ClanActionInvocation("LeadershipHandover", Text(MemberUserId{newLeaderUserId}))
    {
    }
};

class MembershipKickout : public ClanActionInvocation {
public:
    explicit MembershipKickout(qint64 userId) : ClanActionInvocation("MembershipKickout", Text(MemberUserId{userId})) {}
};

class ModeratorPromote : public ClanActionInvocation {
public:
    explicit ModeratorPromote(qint64 userId) : ClanActionInvocation("ModeratorPromote", Text(MemberUserId{userId})) {}
};

class ModeratorDemote : public ClanActionInvocation {
public:
    explicit ModeratorDemote(qint64 userId) : ClanActionInvocation("ModeratorDemote", Text(MemberUserId{userId})) {}
};

// A null argument, which is the default, is replaced before it reaches the base class. Any other
// text, even an empty one, is passed on unchanged.
class MembershipRequest : public ClanActionInvocation {
public:
    explicit MembershipRequest(const QString& argument = QString())
        : ClanActionInvocation("MembershipRequest", argument.isNull() ? QString("") : argument)
    {
    }
};

// Only the inner request value is serialized, not the whole NonClanMemberRequest. Deny and cancel
// do the same, so all three point to a request in the same way.
class MembershipRequestApprove : public ClanActionInvocation {
public:
    explicit MembershipRequestApprove(const NonClanMemberRequest& request)
        : ClanActionInvocation("MembershipRequestApprove", Text(request.request))
    {
    }
};

class MembershipRequestDeny : public ClanActionInvocation {
public:
    explicit MembershipRequestDeny(const NonClanMemberRequest& request)
        : ClanActionInvocation("MembershipRequestDeny", Text(request.request))
    {
    }
};

class MembershipRequestCancel : public ClanActionInvocation {
public:
    explicit MembershipRequestCancel(const NonClanMemberRequest& request)
        : ClanActionInvocation("MembershipRequestCancel", Text(request.request))
    {
    }
};

// Takes nothing from the caller, so all instances convert to the same invocation.
class MembershipLeave : public ClanActionInvocation {
public:
    MembershipLeave() : ClanActionInvocation("MembershipLeave", "") {}
};

class MembershipMaxMembersLimit : public ClanActionInvocation {
public:
    MembershipMaxMembersLimit() : ClanActionInvocation("MembershipMaxMembersLimit", "") {}
};

} // namespace CorvaneApi::Clans
