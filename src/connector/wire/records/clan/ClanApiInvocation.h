#pragma once

#include "connector/wire/records/clan/ClanAction.h"

namespace wire::ClanRequests {

/// One action to execute on a clan, with its argument text.
struct ClanApiInvocation {
    std::shared_ptr<ClanAction> Action;
    QString Argument;

    ClanApiInvocation() = default;
    ClanApiInvocation(const ClanAction& action, QString argument)
        : Action(std::make_shared<ClanAction>(action)), Argument(std::move(argument))
    {
    }

    void Members(JsonMembers& member)
    {
        member("action", Action);
        member("argument", Argument);
    }
};

} // namespace wire::ClanRequests
