#pragma once

#include <QByteArray>

#include <optional>

/// The players' pictures as the server keeps and serves them: never the bytes a client sent, but a picture decoded
/// within bounds and encoded again at the size the game uploads.
namespace Pictures {

/// The side of a player's picture, in pixels, as the game crops and uploads it.
constexpr int Side = 256;
/// What an upload may be, checked before it is decoded: the game sends Side by Side, and nothing comes near this.
constexpr int LargestSide = 1024;
constexpr qsizetype LargestUpload = 2 << 20;
/// What the kept pictures are.
inline constexpr const char* ContentType = "image/jpeg";

/// A PNG or JPEG upload decoded and encoded again as a JPEG of Side by Side pixels (cropped to the middle when it is
/// not square); nothing for anything else, a picture larger than LargestSide or one that does not decode.
std::optional<QByteArray> Reencode(const QByteArray& upload);

} // namespace Pictures
