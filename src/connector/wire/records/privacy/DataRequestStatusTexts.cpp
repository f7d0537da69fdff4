#include "connector/wire/records/privacy/DataDumpRequestStatus.h"
#include "connector/wire/records/privacy/DataRemovalRequestStatus.h"
#include "engine/core/Format.h"

namespace {

DataRequestState StateNamed(const QString& state, bool knowsProcessed)
{
    static const QList<std::pair<QString, DataRequestState>> names{{"NONE", DataRequestState::None},
                                                                   {"PENDING", DataRequestState::Pending},
                                                                   {"READY", DataRequestState::Ready},
                                                                   {"EXPIRED", DataRequestState::Expired},
                                                                   {"PROCESSED", DataRequestState::Processed}};
    for (const auto& [name, value] : names)
        if (state == name && (knowsProcessed || value != DataRequestState::Processed))
            return value;
    return DataRequestState::None;
}

} // namespace

DataRequestState DataDumpRequestStatus::GetState() const
{
    return StateNamed(state, true);
}

QString DataDumpRequestStatus::ToString() const
{
    // The password opens the exported archive, so the text only says whether there is one.
    return Format("[DataDumpRequestStatus] userId: {0}, email: {1}, state: {2}, hasPassword: {3}", userId, email, state,
                  HasPassword());
}

DataRequestState DataRemovalRequestStatus::GetState() const
{
    return StateNamed(state, false);
}

QString DataRemovalRequestStatus::ToString() const
{
    return Format("[DataRemovalRequestStatus] userId: {0}, email: {1}, state: {2}", userId, email, state);
}
