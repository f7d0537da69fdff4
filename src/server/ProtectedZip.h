#pragma once

#include <QByteArray>
#include <QString>

/// A ZIP archive of one file, compressed and encrypted with AES-256 under a password in the WinZip form,
/// which the common archive tools open once given the password.
namespace ProtectedZip {

QByteArray Make(const QString& fileName, const QByteArray& contents, const QString& password);

} // namespace ProtectedZip
