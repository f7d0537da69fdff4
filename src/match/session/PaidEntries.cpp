#include "match/session/PaidEntries.h"

#include "backend/Corvane.h"
#include "connector/IPersistence.h"
#include "match/session/MatchController.h"

#include <QMap>

namespace PaidEntries {

namespace {

using Entries = QMap<QString, QList<Global::EventReward>>;

const char* const Key = "PaidEntries";

IPersistence* Store()
{
    Corvane* corvane = Corvane::Existing();
    return corvane ? corvane->Persistence() : nullptr;
}

Entries Read()
{
    IPersistence* store = Store();
    const auto stored = store ? store->Get<Entries>(Key) : nullptr;
    return stored ? *stored : Entries();
}

void Write(const Entries& entries)
{
    if (IPersistence* store = Store())
        store->PutSoon(Key, entries);
}

} // namespace

void Keep(const QString& eventId, const QList<Global::EventReward>& fees)
{
    if (eventId.isEmpty() || fees.isEmpty())
        return;
    Entries entries = Read();
    entries[eventId].append(fees);
    Write(entries);
}

bool Paid(const QString& eventId)
{
    const MatchController* matches = MatchController::Existing();
    return Read().contains(eventId) || (matches && matches->StoredReport(eventId));
}

void Spend()
{
    const EventConfig event = MatchController::GetCurrentEvent();
    if (!event)
        return;
    Entries entries = Read();
    if (entries.remove(event->EventID()) > 0)
        Write(entries);
}

} // namespace PaidEntries
