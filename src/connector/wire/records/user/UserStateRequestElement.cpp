#include "connector/wire/records/user/UserStateRequestElement.h"

#include "connector/wire/UserStateValidator.h"

UserStateRequestElement::UserStateRequestElement(qint64 requestedUserId, const QString& type, const QString& nameSpace,
                                                 QString dataStr)
    : requestedUserId(requestedUserId),
      userStateType(UserStateValidator::ValidateType(type)),
      userStateNamespace(UserStateValidator::ValidateNamespace(nameSpace)),
      userStateData(std::move(dataStr))
{
}
