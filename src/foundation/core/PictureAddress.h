#pragma once

#include <QString>

/// The addresses of pictures that the game's own server holds, such as the players' profile pictures. The server
/// may listen on another port at every start, so an address on it is kept relative to the server ("images/..."),
/// and made whole against the server of the moment when the picture is fetched or sent. Other addresses stay as
/// they are.
namespace PictureAddress {

/// `address` relative to `server` (its base, such as "http://127.0.0.1:41234/") when it lies under the server's
/// path on the server's host, whatever its port; a relative address, and one elsewhere, unchanged.
QString Relative(const QString& address, const QString& server);

/// A relative address made whole against `server`; an absolute one, or any with no server, unchanged.
QString Resolved(const QString& address, const QString& server);

} // namespace PictureAddress
