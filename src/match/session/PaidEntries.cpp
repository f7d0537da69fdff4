/*
 * Keeps one map from event id to fees in the backend's persistent store. Nothing is cached here:
 * each operation reads the whole map afresh, and those that change it write the whole map back.
 * Without a backend or store, reading gives an empty map and writing does nothing.
 */
#include "match/session/PaidEntries.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "connector/IPersistence.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"

#include <QMap>

namespace PaidEntries {

namespace {

using Entries = QMap<QString, QList<Global::EventReward>>;

// Fees already saved are found only under this key, so renaming it would lose them.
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
    // Appending keeps earlier fees of the same event, so an entry and a second try are held, and
    // given back, together.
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
    // Only the first call after a payment finds an entry; later ones remove nothing and skip the
    // write.
    if (entries.remove(event->EventID()) > 0)
        Write(entries);
}

void GiveBackEnded(const QList<EventConfig>& events)
{
    Entries entries = Read();
    bool changed = false;
    // The loop advances in its body, because erase already returns the next entry.
    for (auto entry = entries.begin(); entry != entries.end();) {
        const QString id = entry.key();
        // Still running, if perhaps not open to this player for now (its replays, or a missed round's retry).
        if (std::any_of(events.begin(), events.end(), [&](const EventConfig& event) {
                return event && event->EventID() == id && event->IsActive();
            })) {
            ++entry;
            continue;
        }
        Log::Info("[PaidEntries] {0} ended before the match paid for was played: its fee goes back", id);
        RewardManager::Instance()->AwardVariousDirect(entry.value(), "PaidEntryBack",
                                                      AnalyticsInterface::GetNewLinkID(), UserStateUtil::Data(), true);
        entry = entries.erase(entry);
        changed = true;
    }
    // Without this write the next call would read the same entries and award them again.
    if (changed)
        Write(entries);
}

} // namespace PaidEntries
