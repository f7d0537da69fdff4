#pragma once

#include <QStringList>

/// Whether the current player may open the debug tools: every player on the staging backend, and elsewhere the
/// players that the server settings' "SuperUserList" names.
namespace SuperUser {

/// Works the flag out again; it may become false again.
void SetSuperUserStatus();
bool IsSuperUser();

/// The listed names, in small letters; none when the list is missing or unreadable.
QStringList _GetSuperUserNames();
/// The stored player's user name in small letters, or empty.
QString _GetMyUsername();

} // namespace SuperUser
