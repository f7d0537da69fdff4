#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Json.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

/// Merging two copies of a record member by member. The rules are looked up by the member names that the
/// record's own member list gives, so that list is written once, in the record, and a member without a rule is
/// found rather than silently reset.
namespace MemberMerge {

/// How one member of the merged record is made from the two copies.
template <class Record>
struct MemberRule {
    using Apply = std::function<void(const Record& local, const Record& server, Record& merged)>;
    Apply apply;
    /// Reads members of the merged record that other rules fill, so it runs after all of them.
    bool afterOthers = false;
};

/// The rules of a record, by stored member name.
template <class Record>
using MemberRules = QHash<QString, MemberRule<Record>>;

/// The rule `pick(local, server)` for one member.
template <class Record, class T, class Pick>
std::pair<QString, MemberRule<Record>> Rule(const char* name, T Record::* member, Pick pick)
{
    return {name, {[member, pick](const Record& local, const Record& server, Record& merged) {
                merged.*member = pick(local.*member, server.*member);
            }}};
}

/// A rule that sees both copies and the merged record as it stands after every other rule.
template <class Record>
std::pair<QString, MemberRule<Record>> RuleAfterOthers(const char* name, typename MemberRule<Record>::Apply apply)
{
    return {name, {std::move(apply), true}};
}

template <class Record>
JsonValue AsJson(const Record& record)
{
    JsonValue json;
    WriteJson(*json, record);
    return json;
}

/// One member's stored JSON text.
inline QByteArray MemberText(const JsonValue& record, const QString& name)
{
    const Json* member = json::Find(*record, name.toStdString());
    return member ? JsonValue(*member).Dump() : QByteArray("null");
}

/// The record's members by their stored names, in its own order.
template <class Record>
const QList<QString>& MemberNames()
{
    static const QList<QString> names = [] {
        QList<QString> list;
        json::ForEachMember(*AsJson(Record{}), [&](const QString& name, const Json&) { list.append(name); });
        return list;
    }();
    return names;
}

template <class Record>
QList<QString> WithoutRule(const MemberRules<Record>& rules)
{
    QList<QString> missing;
    for (const QString& name : MemberNames<Record>())
        if (!rules.contains(name))
            missing.append(name);
    return missing;
}

/// Every member by its rule. A member that has none is a fault, and it keeps the device's value, or the server's
/// when the device holds only the default, rather than falling back to the default itself.
template <class Record>
std::shared_ptr<Record> Merge(const Record& local, const Record& server, const MemberRules<Record>& rules)
{
    auto merged = std::make_shared<Record>();
    for (const bool late : {false, true})
        for (const QString& name : MemberNames<Record>())
            if (const auto rule = rules.constFind(name); rule != rules.constEnd() && rule->afterOthers == late)
                rule->apply(local, server, *merged);

    const QList<QString> missing = WithoutRule(rules);
    if (missing.isEmpty())
        return merged;
    Faults::Report("The merge has no rule for " + missing.join(", "));
    const JsonValue mine = AsJson(local);
    const JsonValue theirs = AsJson(server);
    const JsonValue fresh = AsJson(Record{});
    QByteArray kept = "{";
    for (const QString& name : missing) {
        const QByteArray own = MemberText(mine, name);
        kept += (kept.size() > 1 ? "," : "") + ToJson(name) + ":" +
                (own == MemberText(fresh, name) ? MemberText(theirs, name) : own);
    }
    kept += "}";
    ReadJson(*JsonValue::Parse(kept), *merged);
    return merged;
}

} // namespace MemberMerge
